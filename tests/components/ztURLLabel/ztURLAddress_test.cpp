// The address a link label opens for its protocol and caption.
#include "ztURLAddress.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(URLAddress, ThePrefixOfTheProtocolUnlessTheCaptionHasIt) {
    const struct {
        TInternetProtocol Protocol;
        const char* Caption;
        const char* Address;
    } cases[] = {
        {ipMail, "tovu@example.org", "mailto:tovu@example.org"},
        {ipMail, "mailto:tovu@example.org", "mailto:tovu@example.org"},
        {ipWWW, "www.example.org/tovu", "http://www.example.org/tovu"},
        {ipWWW, "http://www.example.org/", "http://www.example.org/"},
        {ipWWW, "https://www.example.org/", "https://www.example.org/"},
        {ipFTP, "ftp.example.org/pub", "ftp://ftp.example.org/pub"},
        {ipFTP, "ftp://ftp.example.org/pub", "ftp://ftp.example.org/pub"},
        {ipFILE, "/usr/share/doc/tovu/index.html", "file:/usr/share/doc/tovu/index.html"},
        {ipFILE, "file:///tmp/a.html", "file:///tmp/a.html"},
        // Schemes are the same in any letter case.
        {ipMail, "MAILTO:tovu@example.org", "MAILTO:tovu@example.org"},
        {ipWWW, "HTTP://EXAMPLE.ORG", "HTTP://EXAMPLE.ORG"},
        // Another protocol's prefix is just text of the caption.
        {ipMail, "http://example.org", "mailto:http://example.org"},
        {ipFTP, "https://example.org", "ftp://https://example.org"},
        // A prefix cut short is no prefix.
        {ipWWW, "http:/x", "http://http:/x"},
        {ipWWW, "", "http://"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(URLAddress(c.Protocol, c.Caption), c.Address) << c.Protocol << " " << c.Caption;
}

TEST(URLAddress, PrefixesByProtocol) {
    EXPECT_EQ(ProtocolPrefix(ipMail), "mailto:");
    EXPECT_EQ(ProtocolPrefix(ipWWW), "http://");
    EXPECT_EQ(ProtocolPrefix(ipFTP), "ftp://");
    EXPECT_EQ(ProtocolPrefix(ipFILE), "file:");
}

}  // namespace
}  // namespace zt
