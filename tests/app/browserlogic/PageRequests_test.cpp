// The kinds of address, the requests a page's script may make, and what the page scheme serves.
#include "PageRequests.h"

#include <gtest/gtest.h>

namespace tovu::browser {
namespace {

// The scheme is compared whole: "tovux" and "fil" resemble local schemes but are outside. An empty
// or unlisted scheme is outside too, so a new one gets the stricter treatment until it is added on
// purpose.
TEST(PageRequests, AddressesAreLocalInlineOrOutsideByTheirSchemeInAnyCase) {
    const std::pair<const char*, TAddressKind> cases[] = {
        {"tovu", TAddressKind::Local},   {"file", TAddressKind::Local},    {"FILE", TAddressKind::Local},
        {"data", TAddressKind::Inline},  {"blob", TAddressKind::Inline},   {"about", TAddressKind::Inline},
        {"http", TAddressKind::Outside}, {"https", TAddressKind::Outside}, {"mailto", TAddressKind::Outside},
        {"ws", TAddressKind::Outside},   {"ftp", TAddressKind::Outside},   {"tovux", TAddressKind::Outside},
        {"", TAddressKind::Outside},     {"fil", TAddressKind::Outside},
    };
    for (const auto& [scheme, kind] : cases) EXPECT_EQ(AddressKind(scheme), kind) << scheme;
}

// The two request kinds differ only for local targets: a page may display a local file, but its
// script may not read the contents of one.
TEST(PageRequests, AScriptReadsNothingLocalWhileWhatThePageShowsLoadsFromAnywhere) {
    for (const TAddressKind target : {TAddressKind::Local, TAddressKind::Inline, TAddressKind::Outside})
        EXPECT_TRUE(MayRequest(TRequestKind::Shown, target));
    EXPECT_FALSE(MayRequest(TRequestKind::Read, TAddressKind::Local));
    EXPECT_TRUE(MayRequest(TRequestKind::Read, TAddressKind::Inline)) << "the page's own data and blobs";
    EXPECT_TRUE(MayRequest(TRequestKind::Read, TAddressKind::Outside)) << "the web, as from a page on disk";
}

// A folder is refused whatever the origin. A file is served to a same-origin request whatever its
// extension, while a cross-origin request gets it only if the extension is that of a font or a
// script.
TEST(PageRequests, TheSchemeListsNoFolderAndAnswersCrossOriginRequestsForFontsAndScriptsOnly) {
    struct TCase {
        const char* Path;
        bool Folder;
        bool CrossOrigin;
        TServe Serve;
    };
    // The extension is matched without regard to case, as with WOFF2, and taken from the last part
    // of the path. So "/site/js" has none, and the ".js" in "/site.js/readme" belongs to a folder
    // and does not count. "/site/pic.png" and "/site/a.html" stand here twice, to show that the
    // cross-origin flag alone turns the answer from File to Refused.
    const TCase cases[] = {
        {"/site/a.html", false, false, TServe::File},
        {"/site/pic.png", false, false, TServe::File},
        {"/etc/passwd", false, false, TServe::File},  // shown in a frame, never read
        {"/site", true, false, TServe::Refused},
        {"/site/", true, true, TServe::Refused},
        {"/fonts/a.ttf", false, true, TServe::File},
        {"/fonts/a.WOFF2", false, true, TServe::File},
        {"/fonts/a.otf", false, true, TServe::File},
        {"/fonts/a.woff", false, true, TServe::File},
        {"/fonts/a.eot", false, true, TServe::File},
        {"/site/app.js", false, true, TServe::File},
        {"/site/app.mjs", false, true, TServe::File},
        {"/site/data.json", false, true, TServe::Refused},
        {"/site/style.css", false, true, TServe::Refused},
        {"/site/pic.png", false, true, TServe::Refused},
        {"/site/a.html", false, true, TServe::Refused},
        {"/home/u/.config/Varen/Tovu.ini", false, true, TServe::Refused},
        {"/site/js", false, true, TServe::Refused},
        {"/site.js/readme", false, true, TServe::Refused},
    };
    // The message prints the path and both flags, since the same path may occur in more than one
    // row.
    for (const TCase& c : cases)
        EXPECT_EQ(ServeFile(c.Path, c.Folder, c.CrossOrigin), c.Serve) << c.Path << " " << c.Folder << c.CrossOrigin;
}

}  // namespace
}  // namespace tovu::browser
