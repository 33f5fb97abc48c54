// The address a link label opens: its caption behind the prefix of its protocol.
#pragma once

#include <string>
#include <string_view>

namespace zt {

enum TInternetProtocol { ipMail, ipWWW, ipFTP, ipFILE };

// "mailto:", "http://", "ftp://", "file:".
[[nodiscard]] std::string_view ProtocolPrefix(TInternetProtocol protocol) noexcept;

// The prefix followed by the caption, the prefix left out when the caption already begins with
// it (letter case aside, as in any address). A web caption that begins with "https://" is
// already an address too.
[[nodiscard]] std::string URLAddress(TInternetProtocol protocol, std::string_view caption);

}  // namespace zt
