/*
 * Covers the files that reach the output as they are or gzipped, and the checks they pass on the
 * way. The first tests call the locale and glyph checks directly and look at the file, key and
 * message of the ContentError. The others write a copies.json or fonts.json into a source folder,
 * build it, and examine the errors and the files produced. Good files are written even when others
 * in the same build fail.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ContentError.h"
#include "Locale.h"
#include "PackFixture.h"
#include "platform/io/Gzip.h"

namespace tovik::pack::testing {
namespace {

TEST(Locale, EveryLanguageHasTheEnglishKeysAndPlaceholders) {
    const Json english = Json::parse(R"({"end": {"score": "Score: =1=", "shots": "=1= =1|shot|shots|shots= left",
                                                 "done": "Done"}, "Zabble": {"id": "0"}})");
    // With no reference to compare with, the English locale is checked on its own.
    EXPECT_NO_THROW(checkLocale(english, "en.json", nullptr, ""));
    struct Case {
        const char* locale;
        const char* key;
        const char* problem;
    };
    // Each translation has a single fault, so the key in the error is certain. The forms inside
    // "=1|shot|shots|shots=" are free to differ: "=1|a|b|c=" passes, and the error is about
    // another key. An id given as the number 0 instead of the text "0" is refused, and so is a
    // text where English has a branch.
    const Case cases[] = {
        {R"({"end": {"score": "Punkte: =1=", "shots": "=1= =1|Schuss|Schüsse|Schüsse= übrig"}, "Zabble": {"id": "0"}})",
         "end::done", "missing text, which en.json has"},
        {R"({"end": {"score": "Punkte", "shots": "=1= =1|a|b|c=", "done": "Fertig"}, "Zabble": {"id": "0"}})",
         "end::score", "has the placeholders none, and en.json has =1="},
        {R"({"end": {"score": "=2=", "shots": "=1= =1|a|b|c=", "done": "Fertig"}, "Zabble": {"id": "0"}})",
         "end::score", "has the placeholders =2=, and en.json has =1="},
        {R"({"end": {"score": "=1=", "shots": "=1= =1|a|b|c=", "done": "Fertig", "new": "Neu"}, "Zabble": {"id": "0"}})",
         "end::new", "a text that en.json lacks"},
        {R"({"end": {"score": "=1=", "shots": "=1= =1|a|b|c=", "done": "Fertig"}, "Zabble": {"id": 0}})", "Zabble::id",
         "must be a text as in en.json"},
        {R"({"end": "Ende"})", "end", "a branch is an object of texts"},
    };
    for (const Case& c : cases) {
        try {
            // Reaching the next line means the fault was missed, so the case fails there with its
            // locale.
            checkLocale(Json::parse(c.locale), "de.json", &english, "en.json");
            ADD_FAILURE() << c.locale;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "de.json");
            EXPECT_EQ(e.key(), c.key) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

TEST(Locale, EveryTextMustBeDrawnByTheFont) {
    // This reads a font installed on the machine, so the test needs the Dosis package.
    const auto dosis = fontCharacters("/usr/share/fonts/opentype/dosis/Dosis-Bold.otf", "fonts.json");
    // Accented letters, quotation marks and no-break spaces must pass, and so must a newline, a
    // tab and texts nested in an array.
    const Json fine = Json::parse(R"({"a": {"de": "Größe: „Blasen“…", "fr": "Bravo\u00a0! «\u00a0œuvre\u00a0»",
                                            "es": "¡Ánimo! ¿Sí?", "pt": "Ação, não", "it": "Più città\n\tè"},
                                      "Zabble": {"id": "0", "levels": [{"ident": "1"}]}})");
    EXPECT_NO_THROW(checkLocaleGlyphs(fine, "fr.json", dosis, "Marvin"));
    try {
        checkLocaleGlyphs(Json::parse(R"({"a": {"b": "Ok"}, "c": {"d": "Five ★ stars"}})"), "fr.json", dosis, "Marvin");
        ADD_FAILURE() << "a star drawn by a font without it";
    } catch (const ContentError& e) {
        // The error carries the key of the text with the star, not of "Ok" before it, which the
        // font can draw.
        EXPECT_EQ(e.key(), "c::d");
        EXPECT_NE(std::string(e.what()).find("the font Marvin has no glyph for \"★\" (U+2605)"), std::string::npos)
            << e.what();
    }
    // A file that exists but is no font must be an error, not an empty set of characters.
    EXPECT_THROW((void)fontCharacters("/etc/hostname", "fonts.json"), ContentError);
}

class CopiesTest : public PackFixture {};

TEST_F(CopiesTest, FilesAreCopiedCheckedAndGzippedAsTheListSays) {
    // A "from" may hold a wildcard, and a "to" that ends in a slash is a folder where each match
    // keeps its own name.
    write("copies.json", R"({"copies": [
        {"from": "config/root.json", "to": "root.json", "check": "root"},
        {"from": "config/index.json", "to": "data/asset_index.json.gz", "check": "json", "gzip": true},
        {"from": "config/skin.properties", "to": "embedded/skin.properties", "check": "properties"},
        {"from": "levels/*.xml", "to": "data/levels/", "check": "xml"},
        {"from": "locale/locale_*.json", "to": "data/locale/", "check": "locale"}]})");
    write("config/root.json", R"({"server_url": "", "game_config": "c", "asset_index": "i", "asset_url": ""})");
    // The byte-order mark is deliberate: the "json" check accepts it, and the unpacked copy must
    // still hold it at the end of this test.
    write("config/index.json", "\xEF\xBB\xBF{\"asset_list\": []}");
    write("config/skin.properties", "# Map\nmap.level.button.locked=gray\n\n# Interface\nx=1 \n");
    write("levels/001.xml", "<xml><config/></xml>");
    // The inner element is never closed, which makes this level malformed while 001.xml is fine.
    write("levels/002.xml", "<xml><config></xml>");
    write("levels/notes.txt", "not a level");
    write("locale/locale_en_US.json", R"({"a": {"b": "=1= B"}})");
    // The German text drops the "=1=" of the English one, which is the second fault of this build.
    write("locale/locale_de_DE.json", R"({"a": {"b": "B"}})");
    const BuildReport report = build();
    // The errors are read by index below, so a wrong count must stop the test. They come in the
    // order of the list, levels before locales.
    ASSERT_EQ(report.errors.size(), 2u);
    EXPECT_NE(report.errors[0].find("content/levels/002.xml: not well-formed XML"), std::string::npos)
        << report.errors[0];
    EXPECT_NE(report.errors[1].find("content/locale/locale_de_DE.json: key \"a::b\": has the placeholders none"),
              std::string::npos)
        << report.errors[1];
    EXPECT_TRUE(built("root.json"));
    EXPECT_TRUE(built("data/levels/001.xml"));
    EXPECT_FALSE(built("data/levels/002.xml"));
    // The pattern *.xml does not match this file, so it is passed over without an error.
    EXPECT_FALSE(built("data/levels/notes.txt"));
    EXPECT_TRUE(built("data/locale/locale_en_US.json"));
    EXPECT_EQ(read("embedded/skin.properties"), "# Map\nmap.level.button.locked=gray\n\n# Interface\nx=1 \n");
    const std::string index = read("data/asset_index.json.gz");
    // The unpacked bytes are compared, since the compressed ones may differ between compressors.
    const auto plain = gzip::decompress(ByteView(reinterpret_cast<const std::uint8_t*>(index.data()), index.size()));
    ASSERT_TRUE(plain);
    EXPECT_EQ(std::string(plain->begin(), plain->end()), "\xEF\xBB\xBF{\"asset_list\": []}");
}

TEST_F(CopiesTest, EachCheckRefusesWhatTheGameCannotRead) {
    struct Case {
        const char* check;
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"json", "{\"a\": }", "not valid JSON"},
        {"root", R"({"server_url": "", "game_config": "c", "asset_index": "i"})", "key \"asset_url\": the root file"},
        {"state", "\xEF\xBB\xBF{}", "no byte-order mark"},
        {"state", "[]", "one JSON object"},
        {"properties", "# A = heading\n", "key \"line 1\": a heading must hold no \"=\""},
        {"properties", "a=1\nnothing here\n", "key \"line 2\": a line is key=value"},
        {"locale", R"({"a": "b"})", "key \"a\": a branch is an object"},
    };
    for (const Case& c : cases) {
        // The list is rewritten for each case with a single copy, so the one error belongs to that
        // check.
        write("copies.json",
              std::string(R"({"copies": [{"from": "f.txt", "to": "f.txt", "check": ")") + c.check + "\"}]}");
        write("f.txt", c.text);
        const std::string error = onlyError(build());
        EXPECT_NE(error.find("content/f.txt: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << c.check << ": " << error;
    }
    write("copies.json", R"({"copies": [{"from": "gone.json", "to": "gone.json"}]})");
    // A source that does not exist is reported against the list that names it, with the missing
    // file as the key.
    EXPECT_NE(onlyError(build()).find("content/copies.json: key \"gone.json\": content/gone.json is missing"),
              std::string::npos);
}

TEST_F(CopiesTest, ALocaleWithACharacterThatTheFontLacksFailsTheBuild) {
    write("copies.json", R"({"copies": [{"from": "locale/locale_*.json", "to": "data/locale/", "check": "locale"}]})");
    // Once a font is declared, the locale check also asks whether its face can draw each text.
    write("fonts/fonts.json", R"({"faces": {"Marvin": {"file": "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf",
                                                       "package": "fonts-dosis"}}})");
    write("locale/locale_en_US.json", R"({"a": {"b": "Bubbles"}})");
    // The byte-order mark at the start is not taken for a character that needs a glyph, so this
    // build passes.
    write("locale/locale_pt_PT.json", "\xEF\xBB\xBF{\"a\": {\"b\": \"Bolhas\"}}");
    ASSERT_TRUE(build().errors.empty());
    EXPECT_TRUE(built("data/locale/locale_pt_PT.json"));

    // The check mark is the only change, so the error must come from the font.
    write("locale/locale_pt_PT.json", "\xEF\xBB\xBF{\"a\": {\"b\": \"Bolhas ✓\"}}");
    EXPECT_NE(onlyError(build()).find(
                  "content/locale/locale_pt_PT.json: key \"a::b\": the font Marvin has no glyph for \"✓\" (U+2713)"),
              std::string::npos);
}

TEST_F(CopiesTest, FontsComeFromTheirPackageWithAMapOfFacesAndTheLicences) {
    write("fonts/fonts.json", R"({"faces": {"Marvin": {"file": "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf",
                                                       "package": "fonts-dosis"},
                                            "Thin": {"file": "/usr/share/fonts/opentype/dosis/Dosis-Light.otf",
                                                     "package": "fonts-dosis"}}})");
    ASSERT_TRUE(build().errors.empty());
    // The map gives the file name alone for each face, without the system folder or the package.
    EXPECT_EQ(Json::parse(read("embedded/fonts/fonts.json")),
              Json::parse(R"({"Marvin": "Dosis-Bold.otf", "Thin": "Dosis-Light.otf"})"));
    // "OTTO" is the signature of an OpenType font with CFF outlines, which shows that the font
    // itself was copied.
    EXPECT_EQ(read("embedded/fonts/Dosis-Bold.otf").substr(0, 4), "OTTO");
    const std::string licences = read("embedded/fonts/LICENSES.txt");
    EXPECT_NE(licences.find("Dosis-Light.otf (face \"Thin\"), from the package fonts-dosis"), std::string::npos);
    EXPECT_NE(licences.find("SIL Open Font License"), std::string::npos);

    // This list replaces both earlier faces with one whose file does not exist. The error names
    // the package to install, and the fonts copied before are removed although the build failed.
    write("fonts/fonts.json", R"({"faces": {"Marvin": {"file": "/usr/share/fonts/none/Round.ttf",
                                                       "package": "fonts-round"}}})");
    EXPECT_NE(onlyError(build()).find("content/fonts/fonts.json: key \"Marvin\": missing font file "
                                      "/usr/share/fonts/none/Round.ttf; it comes with the package fonts-round"),
              std::string::npos);
    EXPECT_FALSE(built("embedded/fonts/Dosis-Bold.otf")) << "the outputs of a face that is gone go with it";
}

} // namespace
} // namespace tovik::pack::testing
