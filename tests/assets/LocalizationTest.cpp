/*
 * Checks how a requested locale is mapped, how plural, gender and argument marks in a text are
 * resolved, and how a controller loads its file and answers lookups. The text functions are tested
 * directly; the controller runs against a loader that serves strings from memory. On init the
 * controller asks that loader for its locale file, the loader reports completion from a timer, and
 * the controller then sends its own complete or error event. The last test reaches the same texts
 * through the application-wide locale, which has to be set first.
 */
#include <gtest/gtest.h>

#include <map>

#include "AssetWorld.h"
#include "assets/localization/LocaleText.h"
#include "assets/localization/LocalizationController.h"
#include "assets/localization/UILocalizationManager.h"
#include "model/loading/IFileLoader.h"
#include "platform/core/Loose.h"
#include "platform/io/LogCapture.h"
#include "platform/motion/TimerService.h"

namespace tovik {
namespace {

using testing::AssetWorld;

/// A file loader over files of tests/data/assets by path; "complete" comes on the next timer poll and names no file.
class FixtureLoader final : public IFileLoader {
public:
    // Keyed by the full url. A url that is not in here still gets its "complete", but no text.
    std::map<std::string, std::string> files;
    // Holds a url from the moment its timer has fired; until then its text is withheld, even if
    // files has it.
    std::map<std::string, bool> requested;

    void loadFile(const std::string& url, bool, bool) override {
        // The timer holds no strong reference, so a loader destroyed in the meantime is skipped.
        // The url is captured by value because the reference parameter is not valid that long.
        const std::weak_ptr<FixtureLoader> weak = weakSelfAs<FixtureLoader>();
        TimerService::shared().setTimeout(this, 0, [weak, url] {
            if (const auto self = weak.lock()) {
                // Marked before the event goes out, so that a listener that asks for the text
                // while handling it gets it.
                self->requested[url] = true;
                self->dispatchEventWith(COMPLETE, true);
            }
        });
    }
    std::optional<std::vector<unsigned char>> getFileData(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> getTextFileDataByUrl(const std::string& url) const override {
        const auto found = files.find(url);
        // Needs both the request and the file, so a completed request for an unknown url gives
        // nullopt.
        return requested.contains(url) && found != files.end() ? std::optional(found->second) : std::nullopt;
    }
    std::optional<std::vector<unsigned char>> getLoaderContext(const std::string&) const override {
        return std::nullopt;
    }
    // Can be false after "complete" was sent, namely when the url has no file.
    bool isLoaded(const std::string& url) const override { return requested.contains(url) && files.contains(url); }
};

class Localization : public AssetWorld {
protected:
    Ref<FixtureLoader> loader = make<FixtureLoader>();
    Localization() {
        // The keys must match the path that the controller builds from the locale folder and its
        // ident. The French entry breaks off after a colon and cannot be parsed.
        loader->files["/data/locale/locale_de_DE.json"] = testing::readAssetData("locale_de_DE.json");
        loader->files["/data/locale/locale_es_LA.json"] = testing::readAssetData("locale_es_LA.json");
        loader->files["/data/locale/locale_fr_FR.json"] = "{\"general\": ";
    }
    // Makes a controller, waits for its first event and compares that with the expected one. The
    // handlers store the literals "complete" and "error", so the interface's constants must have
    // these same values.
    Ref<LocalizationController> loaded(std::string_view locale,
                                       const char* expected = ILocalizationController::COMPLETE) {
        auto controller = make<LocalizationController>(locale);
        std::string heard;
        controller->addEventListener(ILocalizationController::COMPLETE, loader.get(),
                                     [&heard](Event&) { heard = "complete"; });
        controller->addEventListener(ILocalizationController::ERROR, loader.get(),
                                     [&heard](Event&) { heard = "error"; });
        // Called after both listeners are in place. The check below shows that init itself reports
        // nothing; the event needs a frame.
        controller->init(loader, false);
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(frameUntil([&] { return !heard.empty(); }));
        EXPECT_EQ(heard, expected);
        return controller;
    }
};

TEST(LocaleIdents, LanguagesMapToTheSixLocalesAndTheRestToEnglish) {
    // The language part decides and the region is replaced: de_AT becomes de_DE and es_MX becomes
    // es_LA. A language without a locale of its own, such as ru_RU, falls back to en_US.
    for (const auto& [requested, ident] : std::map<std::string, std::string>{{"pt", "pt_PT"},
                                                                             {"pt_BR", "pt_PT"},
                                                                             {"pt_PT", "pt_PT"},
                                                                             {"de_AT", "de_DE"},
                                                                             {"es_MX", "es_LA"},
                                                                             {"fr_CA", "fr_FR"},
                                                                             {"it", "it_IT"},
                                                                             {"ru_RU", "en_US"},
                                                                             {"", "en_US"},
                                                                             {"en_GB", "en_US"}}) {
        EXPECT_EQ(LocalizationController::validateLocale(requested), ident) << requested;
    }
}

TEST(LocaleTexts, PluralFormsFollowTheLocalesRule) {
    using locale_text::PluralForm;
    struct Case {
        const char* locale = "";
        Value number;
        PluralForm form{};
    };
    // German here goes by the last digit, except for the teens: 21 and 101 are One, 3 and 23 are
    // Few, 0 and 5 are Many, and 11, 12 and 112 are Many despite their endings. English has One
    // for 1 and Few for the other numbers tested. The text "22" counts as a number, while "many"
    // is not one and gives Many.
    for (const Case& c :
         {Case{"de_DE", 1, PluralForm::One}, Case{"de_DE", 21, PluralForm::One}, Case{"de_DE", 101, PluralForm::One},
          Case{"de_DE", 3, PluralForm::Few}, Case{"de_DE", 23, PluralForm::Few}, Case{"de_DE", 0, PluralForm::Many},
          Case{"de_DE", 5, PluralForm::Many}, Case{"de_DE", 11, PluralForm::Many}, Case{"de_DE", 12, PluralForm::Many},
          Case{"de_DE", 112, PluralForm::Many}, Case{"de_DE", "22", PluralForm::Few},
          Case{"de_DE", "many", PluralForm::Many}, Case{"en_US", 1, PluralForm::One}, Case{"en_US", 0, PluralForm::Few},
          Case{"en_US", 2, PluralForm::Few}, Case{"en_US", 21, PluralForm::Few}}) {
        EXPECT_EQ(locale_text::pluralForm(c.number, c.locale), c.form) << c.locale << " " << loose::toText(c.number);
    }
}

TEST(LocaleTexts, BlocksAndPlaceholdersResolveInOrderAndBrokenOnesStay) {
    const Value args[] = {Value(3), Value("x")};
    struct Case {
        const char* text;
        // Limits how many of the two args are passed, so the same text can be tried with arguments
        // missing.
        std::size_t argCount;
        const char* resolved;
    };
    // Each argument fills one plain mark and one block: with 3, "=1= und =1=" becomes "3 und =1=".
    // In a block the plural form picks the part, so 3 is Few and takes "Sterne", and "x" is Many
    // and takes the third. An equals sign inside a part does no harm, but a part with a digit, as
    // in "a1", leaves its block as it stands. So does an index beyond the arguments given.
    for (const Case& c : {
             Case{"=1= =1|Stern|Sterne|Sternen=", 1, "3 Sterne"},
             Case{"=1= und =1=", 1, "3 und =1="},
             Case{"=1|a1|b|c= =2|a|b|c=", 2, "=1|a1|b|c= c"},
             Case{"=3|a|b|c= =3=", 2, "=3|a|b|c= =3="},
             Case{"=1|a=b|c|d= e", 1, "c e"},
             Case{"=2= and =2|one|few|many=", 2, "x and many"},
             Case{"=1= =1|a|b|c=", 0, "=1= =1|a|b|c="},
         }) {
        EXPECT_EQ(locale_text::resolveArguments(c.text, std::span(args, c.argCount), "de_DE"), c.resolved) << c.text;
    }
    // True takes the first part and false the second. Unlike the argument marks, more than one
    // gender block in a text is resolved.
    EXPECT_EQ(locale_text::resolveGender("!|Lieber|Liebe|! und !|er|sie|!", true), "Lieber und er");
    EXPECT_EQ(locale_text::resolveGender("!|Lieber|Liebe|! und !|er|sie|!", false), "Liebe und sie");
    // A line break inside a part keeps the block from being recognized.
    EXPECT_EQ(locale_text::resolveGender("!|a\nb|c|!", true), "!|a\nb|c|!");
    // Spaces and the UTF-8 bytes of the umlaut are escaped, while the colon, ampersand and hash
    // sign stay as they are.
    EXPECT_EQ(locale_text::uriEncode("Level 7: Sterne & mehr #1 ü"), "Level%207:%20Sterne%20&%20mehr%20#1%20%C3%BC");
}

TEST_F(Localization, TheFileIsReadByPathAndTextsResolve) {
    const auto german = loaded("de_AT");
    EXPECT_EQ(german->localeIdent(), "de_DE");
    EXPECT_EQ(german->getLocale("general", "level_load"), "Bitte warten");
    const Value args[] = {Value(21), Value(3)};
    // 3 is Few, so the star block gives "Sterne".
    EXPECT_EQ(german->getLocale("general", "lives", args), "Du hast 21 Leben und 3 Sterne.");
    const Value one[] = {Value("Tovik")};
    // The greeting holds its mark twice and one argument fills the first. Before a gender is set,
    // the first form is used.
    EXPECT_EQ(german->getLocale("general", "greeting", one), "Lieber Spieler, Tovik und =1=");
    // Changes later lookups on the loaded controller without another load.
    german->setGender("female");
    EXPECT_EQ(german->getLocale("general", "greeting"), "Liebe Spieler, =1= und =1=");
    EXPECT_EQ(german->getLocale("general", "digits", one), "=1|Form 1|zwei|drei= bleibt");
    // An entry that hasLocale denies is answered with "section|key", just like one that does not
    // exist, so a lookup gives visible text in either case.
    EXPECT_EQ(german->getLocale("general", "empty"), "general|empty");
    EXPECT_EQ(german->getLocale("nothing", "here"), "nothing|here");
    EXPECT_FALSE(german->hasLocale("general", "empty"));
    EXPECT_TRUE(german->hasLocale("general", "level_load"));
    EXPECT_EQ(german->getSourceObject("Zabble")["name"].textOr(""), "Zabble");
    EXPECT_EQ(german->getLocaleInURLEncode("general", "level_load"), "Bitte%20warten");

    // A byte-order mark is skipped.
    EXPECT_EQ(loaded("es")->getLocale("general", "level_load"), "Por favor espera");
}

TEST_F(Localization, ABrokenFileSaysWhyAndNamesItself) {
    testing::LogCapture log;
    const auto french = loaded("fr_FR", ILocalizationController::ERROR);
    EXPECT_FALSE(french->isLoaded());
    // After a failed load lookups can still be made and fall back to the key text.
    EXPECT_EQ(french->getLocale("general", "level_load"), "general|level_load");
    EXPECT_TRUE(log.contains("/data/locale/locale_fr_FR.json"));
}

TEST_F(Localization, TranslateAndTheLayoutPortReadTheApplicationsLocale) {
    // Made before a locale is set and used after one is, so it has to find the locale at the time
    // of the call.
    const UILocalizationManager layout;
    {
        // Limited to this block: the single warning must come from the lookup made while no locale
        // is set.
        testing::LogCapture log;
        EXPECT_EQ(translate("general", "level_load"), "general|level_load");
        EXPECT_EQ(log.warnings(), 1);
    }
    const auto german = make<LocalizationController>("de_DE");
    // Set before init, so the application's locale may be a controller that is still loading; the
    // wait below comes before the first lookup.
    ApplicationLocale::setLocale(german);
    german->init(loader, false);
    ASSERT_TRUE(frameUntil([&] { return german->isLoaded(); }));
    // Without arguments the marks stay in the text, which shows the raw entry. With 5 and 1 the
    // next line gets Many for "Leben" and One for "Stern".
    EXPECT_EQ(translate("general", "lives"), "Du hast =1= =1|Leben|Leben|Leben= und =2= =2|Stern|Sterne|Sternen=.");
    EXPECT_EQ(translate("general", "lives", {5, 1}), "Du hast 5 Leben und 1 Stern.");
    // The name is split at the double colon and matched without regard to case.
    EXPECT_EQ(layout.translate("General::Level_Load"), "Bitte warten");
    // A name with no double colon, or with two of them, comes back unchanged. A lone "::" does
    // split, into two nameless halves, and what remains is the separator of the key text.
    for (const char* unchanged : {"General_Level", "a::b::c", "::"}) {
        EXPECT_EQ(layout.translate(unchanged), unchanged == std::string("::") ? "|" : unchanged);
    }
}

} // namespace
} // namespace tovik
