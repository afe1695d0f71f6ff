// Address to per-host key.
#include "glimmora_server/host_key.h"

#include <boost/asio/ip/address_v6.hpp>

namespace glimmora {

std::string hostKey(const boost::asio::ip::address& address) {
  namespace ip = boost::asio::ip;
  if (address.is_v4()) {
    return address.to_v4().to_string();
  }
  ip::address_v6 v6 = address.to_v6();
  // Checked before the masking below, which would zero the embedded IPv4 address and put every
  // mapped peer under the one key ::/64.
  if (v6.is_v4_mapped()) {
    return ip::make_address_v4(ip::v4_mapped, v6).to_string();
  }
  ip::address_v6::bytes_type bytes = v6.to_bytes();
  for (std::size_t i = 8; i < bytes.size(); ++i) {
    // Bytes 8 to 15 are the low 64 bits.
    bytes[i] = 0;
  }
  return ip::address_v6(bytes).to_string() + "/64";
}

}  // namespace glimmora
