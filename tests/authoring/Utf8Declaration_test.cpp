// A page made to declare UTF-8: the declaration corrected, or put in at the head's start.
#include "Utf8Declaration.h"

#include <gtest/gtest.h>

namespace authoring {
namespace {

TEST(Utf8Declaration, TheDeclarationIsCorrectedOrPutInWhereTheHeadBegins) {
    struct TCase {
        std::vector<std::string> Page;
        std::vector<std::string> Declared;
        int Line;
        int Col;
    };
    const TCase cases[] = {
        // The template's page: a line of its own after <head>.
        {{"<html>", "<head>", "<title>Без названия</title>", "</head>"},
         {"<html>", "<head>", "<meta charset=\"utf-8\">", "<title>Без названия</title>", "</head>"},
         2,
         0},
        {{"  <head>", "  <title>т</title>"}, {"  <head>", "  <meta charset=\"utf-8\">", "  <title>т</title>"}, 1, 2},
        // Inline after <HEAD> when something follows it there.
        {{"<HTML><HEAD><TITLE>т</TITLE></HEAD>"},
         {"<HTML><HEAD><meta charset=\"utf-8\"><TITLE>т</TITLE></HEAD>"},
         0,
         12},
        // Without a head, after <html>; without either, a first line of its own.
        {{"<html><body>Привет</body></html>"}, {"<html><meta charset=\"utf-8\"><body>Привет</body></html>"}, 0, 6},
        {{"<p>Привет</p>"}, {"<meta charset=\"utf-8\">", "<p>Привет</p>"}, 0, 0},
        {{}, {"<meta charset=\"utf-8\">", ""}, 0, 0},
        // A declaration of another encoding is corrected in its place.
        {{"<head><meta charset=windows-1251>"}, {"<head><meta charset=utf-8>"}, 0, 20},
        {{"<head><META CHARSET=\"cp1251\" />"}, {"<head><META CHARSET=\"utf-8\" />"}, 0, 21},
        {{"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">"},
         {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"},
         0,
         60},
        // One in a comment declares nothing.
        {{"<head><!-- <meta charset=\"cp1251\"> -->"},
         {"<head><meta charset=\"utf-8\"><!-- <meta charset=\"cp1251\"> -->"},
         0,
         6},
    };
    for (const TCase& c : cases) {
        const TDeclaredPage page = DeclareUtf8(c.Page);
        EXPECT_EQ(page.Lines, c.Declared) << (c.Page.empty() ? "" : c.Page[0]);
        EXPECT_EQ(page.Line, c.Line) << (c.Page.empty() ? "" : c.Page[0]);
        EXPECT_EQ(page.Col, c.Col) << (c.Page.empty() ? "" : c.Page[0]);
    }
}

}  // namespace
}  // namespace authoring
