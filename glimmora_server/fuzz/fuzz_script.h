// A fuzz input as a script of what up to three clients do to an in-process server, and the
// checks made on everything the server answers. Both fuzz targets, the seed writer and the
// replay test run inputs through here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glimmora::fuzz {

// One line per step: a connection digit ('0' to '2'; any other byte picks one by its value),
// then ' ' and a text message that connection sends, or '!' when it goes away (its next
// message comes on a new connection). "$ROOM" in a message stands for the id of the last room
// created, "$TOKEN" for the resume token that connection's player id was last given.
//
// Aborts, naming the broken rule, when the server: answers with text that is not a JSON
// object with a "type" and "data" or not UTF-8; leaves a request unanswered; shows a resume
// token in anything but the login_ack it was made for; logs an unexpected error (a handler
// threw); or saves a game record that does not read back as the same record (a room's first
// record, each that ends a game, and the last it saved are read back).
void runScript(std::string_view script);

// The structured mode: a whole scripted game whose every text field (ids, names, types, gem
// names, card ids, tokens) may be replaced by text the input chooses: multi-byte characters,
// invalid UTF-8, control characters, at every length around the server's limits.
void runTextVariations(const std::uint8_t* data, std::size_t size);

// The bytes as a record read from the data file: it may be refused, never crash the reader,
// and a record it accepts writes back to one that reads again the same.
void readRecord(const std::uint8_t* data, std::size_t size);

// The first byte as a nesting bound and the rest as text, read by the server's bounded JSON
// reader and by the library's parser: aborts unless both accept it and build the same value
// (number types and member order included), or the reader refuses what the library refuses or
// what nests past the bound, and only that.
void compareJsonReaders(const std::uint8_t* data, std::size_t size);

// The bytes as what a client sends on a plain HTTP connection, read as the server reads them
// (headers only, into a buffer of the server's size, pipelined requests one after the other):
// aborts when a request with a body is not refused and the connection closed, a connection
// serves more requests than its limit, an answer is over 1 KiB, or anything throws.
void answerHttpBytes(const std::uint8_t* data, std::size_t size);

// The base script of runTextVariations, one step per element.
const std::vector<std::string>& baseGameScript();

}  // namespace glimmora::fuzz
