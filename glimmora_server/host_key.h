// The key under which a peer's connections and rooms are counted against the per-host limits.
#pragma once

#include <boost/asio/ip/address.hpp>

#include <string>

namespace glimmora {

// An IPv4 address as itself (also when it arrives mapped into IPv6); an IPv6 address by its
// /64 prefix, since one host is commonly given a whole /64 and could otherwise step round the
// limits by changing the low bits.
std::string hostKey(const boost::asio::ip::address& address);

}  // namespace glimmora
