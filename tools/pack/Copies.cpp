/*
 * Plans the tasks for files copied as they are and for the font folder. planCopies runs two
 * planners that fail apart from each other: one turns each entry of copies.json into a task per
 * matched file, the other makes a single task for the fonts. Planning settles ids, inputs, outputs
 * and signatures, which decide whether a task is run again; checking and writing wait for the
 * task's run function. A locale check also depends on the English file and the fonts, so these are
 * inputs of such a task as well.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "ContentError.h"
#include "FontFaces.h"
#include "Locale.h"
#include "Manifest.h"
#include "PackFiles.h"
#include "Pipelines.h"
#include "platform/io/Gzip.h"

// copies.json lists the files that go into the application folder as they are, once checked:
//
//     {"copies": [{"from": "config/root.json", "to": "root.json", "check": "root"},
//                 {"from": "levels/*.xml", "to": "data/levels/", "check": "xml"},
//                 {"from": "config/asset_index.json", "to": "data/asset_index.json.gz", "check": "json",
//                  "gzip": true}]}
//
// "from" is relative to the content folder; a "*" in its file name takes every file that matches, and "to" is then
// a folder (ending in "/"). "gzip" writes gzip data. "check" is one of:
//
//     "json"        valid JSON (a byte-order mark allowed)
//     "root"        the root file: a JSON object with the texts "server_url", "game_config", "asset_index" and
//                   "asset_url"
//     "state"       a JSON object in UTF-8 without a byte-order mark
//     "properties"  lines of key=value, and "#" headings that hold no "="
//     "xml"         well-formed XML
//     "locale"      a locale file (see Locale.h); every language but English is held to locale_en_US.json beside it,
//                   and every face of fonts/fonts.json must have a glyph for each character of its texts
namespace tovik::pack {
namespace {

// Part of the signature of the tasks planned here. Change it when the checks or the written form
// change, or files already copied are not checked again.
constexpr std::string_view copiesVersion = "copies 1";
constexpr std::string_view referenceLocale = "locale_en_US.json";

/// The faces whose fonts must draw every text. A broken font list or a missing font file is told once, by the
/// fonts' own task, so the texts are then checked against the faces that can be read.
std::map<std::string, FontFace> localeFaces(const fs::path& source) {
    std::map<std::string, FontFace> faces;
    try {
        faces = readFontFaces(source);
    } catch (const ContentError&) {
        return {};
    }
    std::erase_if(faces, [](const auto& entry) { return !fs::is_regular_file(entry.second.file); });
    return faces;
}

// Tells a fault by throwing and returns quietly otherwise. An empty kind matches no branch, so the
// file is copied unchecked; planCopyList has already refused unknown kinds.
void checkFile(const std::string& kind, const std::string& text, const fs::path& file, const fs::path& source) {
    const std::string shown = shownName(source, file);
    if (kind == "json") {
        (void)parseJson(text, shown);
    } else if (kind == "root") {
        const Json root = parseJson(text, shown);
        const Fields f(root, shown, "");
        for (const char* key : {"server_url", "game_config", "asset_index", "asset_url"}) {
            if (!f.raw(key).is_string()) {
                throw ContentError(shown, key, "the root file needs this text");
            }
        }
    } else if (kind == "state") {
        // Tested on the raw text before parsing, since the JSON parser accepts a byte-order mark
        // and would hide it.
        if (text.starts_with("\xEF\xBB\xBF")) {
            throw ContentError(shown, "", "the seed state must have no byte-order mark");
        }
        if (!parseJson(text, shown).is_object()) {
            throw ContentError(shown, "", "the seed state is one JSON object");
        }
    } else if (kind == "properties") {
        std::istringstream in(text);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            // With CRLF line ends getline leaves the carriage return in place; without this a
            // blank line would hold one character and be refused.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            const bool heading = line.starts_with("#");
            const auto equals = line.find('=');
            if (line.empty() || (heading && equals == std::string::npos)) {
                continue;
            }
            // The position of the first "=" decides: "a=b=c" and "a=" pass, "=b" fails for its
            // empty key, and "#a=b" fails as a heading.
            if (heading || equals == std::string::npos || equals == 0) {
                throw ContentError(shown, fmt::format("line {}", number),
                                   heading ? "a heading must hold no \"=\"" : "a line is key=value");
            }
        }
    } else if (kind == "xml") {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
        if (!parsed) {
            throw ContentError(shown, "",
                               fmt::format("not well-formed XML at byte {}: {}", parsed.offset, parsed.description()));
        }
    } else if (kind == "locale") {
        const Json locale = parseJson(text, shown);
        const fs::path reference = file.parent_path() / referenceLocale;
        // The English file has nothing to be held to, and a locale without one beside it is
        // checked on its own.
        if (file.filename() == referenceLocale || !fs::exists(reference)) {
            checkLocale(locale, shown, nullptr, "");
        } else {
            const std::string referenceShown = shownName(source, reference);
            const Json english = readJson(reference, referenceShown);
            checkLocale(locale, shown, &english, referenceShown);
        }
        // Every readable face is held to the texts by itself: a character found in one font does
        // not make up for its absence in another.
        for (const auto& [name, face] : localeFaces(source)) {
            checkLocaleGlyphs(locale, shown, fontCharacters(face.file, shownName(source, fontManifest(source))), name);
        }
    }
}

// Adds the task that checks and copies one file. The output path is also the task id, so two
// entries with the same "to" meet as a clash in buildContent.
void addCopy(const fs::path& source, const fs::path& from, const std::string& to, const std::string& check, bool gzip,
             const Json& entry, Plan& plan) {
    Task task;
    task.id = to;
    task.outputs = {to};
    task.inputs = {from};
    if (check == "locale" && from.filename() != referenceLocale) {
        task.inputs.push_back(from.parent_path() / referenceLocale);
    }
    if (check == "locale") {
        if (fs::exists(fontManifest(source))) {
            task.inputs.push_back(fontManifest(source));
        }
        // The set of inputs is compared as well as their hashes, so a font that appears or
        // vanishes also makes the locale be checked again.
        for (const auto& [name, face] : localeFaces(source)) {
            task.inputs.push_back(face.file);
        }
    }
    // copies.json itself is no input. The entry is in the signature instead, so editing one entry,
    // say its "gzip", runs that entry's copies again and leaves the others alone.
    task.signature = fmt::format("{}\n{}", copiesVersion, entry.dump());
    // Captures by value, because the task runs after the planning call has returned and its locals
    // are gone.
    task.run = [source, from, to, check, gzip](const TaskContext& context) {
        const std::string shown = shownName(source, from);
        const auto bytes = files::readBytes(from, shown);
        // Checks before writing, so a refused file does not reach the output.
        checkFile(check, std::string(bytes.begin(), bytes.end()), from, source);
        files::write(context.output / to, gzip ? tovik::gzip::compress(bytes) : bytes);
    };
    plan.tasks.push_back(std::move(task));
}

void planCopyList(const fs::path& source, Plan& plan) {
    const fs::path manifest = source / "copies.json";
    if (!fs::exists(manifest)) {
        return;
    }
    const std::string shown = shownName(source, manifest);
    const Json data = readJson(manifest, shown);
    const Fields top(data, shown, "");
    if (!top.raw("copies").is_array()) {
        top.fail("\"copies\" must be an array");
    }
    for (const Json& entry : top.raw("copies")) {
        // Caught per entry, so an entry with a content fault is reported and the ones after it are
        // still planned.
        try {
            const Fields f(entry, shown, entry.is_object() ? entry.value("from", "") : "");
            const std::string from = f.text("from");
            const std::string to = f.text("to");
            const std::string check = f.text("check", "");
            if (!check.empty() && check != "json" && check != "root" && check != "state" && check != "properties" &&
                check != "xml" && check != "locale") {
                f.fail(fmt::format("\"{}\" is no check of a copy", check));
            }
            if (fs::path(to).is_absolute() || to.find("..") != std::string::npos ||
                from.find("..") != std::string::npos) {
                f.fail("\"from\" and \"to\" must stay inside the content and application folders");
            }
            const bool gzip = f.flag("gzip", false);
            const fs::path pattern = source / from;
            const std::string name = pattern.filename().string();
            // Looks in the file name alone; a "*" in a folder name is taken literally. The first
            // star splits the name: "level_*.xml" gives the prefix "level_" and the suffix ".xml".
            const auto star = name.find('*');
            if (star == std::string::npos) {
                if (!fs::is_regular_file(pattern)) {
                    f.fail(fmt::format("{} is missing", shownName(source, pattern)));
                }
                addCopy(source, pattern, to, check, gzip, entry, plan);
                continue;
            }
            if (!to.ends_with("/")) {
                f.fail("\"to\" must be a folder, ending in \"/\", for the files that \"*\" matches");
            }
            const std::string prefix = name.substr(0, star);
            const std::string suffix = name.substr(star + 1);
            std::error_code error;
            std::vector<fs::path> matches;
            for (auto it = fs::directory_iterator(pattern.parent_path(), error);
                 !error && it != fs::directory_iterator(); it.increment(error)) {
                const std::string file = it->path().filename().string();
                // The length test keeps prefix and suffix from sharing characters: "ab*bc" must
                // not match "abc", which is 3 long where 4 are needed. Names that start with a dot
                // are left out, even for a bare "*".
                if (it->is_regular_file() && file.size() >= prefix.size() + suffix.size() && file.starts_with(prefix) &&
                    file.ends_with(suffix) && !file.starts_with(".")) {
                    matches.push_back(it->path());
                }
            }
            // Directory order is unspecified; sorting gives the same task order everywhere.
            std::sort(matches.begin(), matches.end());
            for (const fs::path& match : matches) {
                addCopy(source, match, to + match.filename().string(), check, gzip, entry, plan);
            }
        } catch (const ContentError& e) {
            plan.errors.emplace_back(e.what());
        }
    }
}

// Makes one task for the whole font folder, so a change to any font writes all of it again.
void planFonts(const fs::path& source, Plan& plan) {
    const fs::path manifest = fontManifest(source);
    if (!fs::exists(manifest)) {
        return;
    }
    const std::string shown = shownName(source, manifest);
    const auto faces = readFontFaces(source);
    const Json data = readJson(manifest, shown);
    const Fields top(data, shown, "");
    const std::string folder = top.text("output", "embedded/fonts");
    if (fs::path(folder).is_absolute() || folder.find("..") != std::string::npos) {
        top.fail("\"output\" must be a folder inside the application folder");
    }

    Task task;
    task.id = folder + "/fonts.json";
    task.outputs = {task.id, folder + "/LICENSES.txt"};
    task.inputs = {manifest};
    std::set<std::string> copied;
    for (const auto& [name, face] : faces) {
        // Stops at the first missing font, so that no font folder lacking a face is built.
        if (!fs::is_regular_file(face.file)) {
            plan.errors.push_back(
                ContentError(shown, name,
                             fmt::format("missing font file {}{}", face.file.string(),
                                         face.package.empty() ? "" : "; it comes with the package " + face.package))
                    .what());
            return;
        }
        task.inputs.push_back(face.file);
        // Faces can share one font file. Its output is listed once, while the file is an input per
        // face; equal inputs fall together when they are stamped.
        if (copied.insert(face.file.filename().string()).second) {
            task.outputs.push_back(folder + "/" + face.file.filename().string());
        }
        const fs::path copyright = fs::path("/usr/share/doc") / face.package / "copyright";
        if (!face.package.empty() && fs::exists(copyright)) {
            task.inputs.push_back(copyright);
        }
    }
    // The manifest is an input, so its hash covers the faces and the folder; the version is all
    // that is left to sign.
    task.signature = std::string(copiesVersion);
    task.run = [faces, folder, shown](const TaskContext& context) {
        nlohmann::ordered_json map = nlohmann::ordered_json::object();
        std::string licences = "The fonts of the game, the faces that use them, and their licences.\n";
        std::set<std::string> told;
        for (const auto& [name, face] : faces) {
            const std::string file = face.file.filename().string();
            map[name] = file;
            files::write(context.output / folder / file, files::readBytes(face.file, face.file.string()));
            // A font shared by two faces gets one licence section, headed by the first face in
            // name order. Both faces are still in fonts.json, as the map was filled above.
            if (!told.insert(file).second) {
                continue;
            }
            licences += fmt::format("\n== {} (face \"{}\"), from the package {}\n\n", file, name,
                                    face.package.empty() ? "named nowhere" : face.package);
            const fs::path copyright = fs::path("/usr/share/doc") / face.package / "copyright";
            licences += !face.package.empty() && fs::exists(copyright) ? files::readText(copyright, copyright.string())
                                                                       : "(no copyright file found)\n";
        }
        files::write(context.output / folder / "fonts.json", map.dump(1) + "\n");
        files::write(context.output / folder / "LICENSES.txt", licences);
    };
    plan.tasks.push_back(std::move(task));
}

} // namespace

// Has two separate try blocks, so a fault in copies.json does not keep the fonts from being
// planned. Faults of a manifest as a whole end up here, while those of single copy entries were
// caught earlier.
void planCopies(const fs::path& source, Plan& plan) {
    try {
        planCopyList(source, plan);
    } catch (const ContentError& e) {
        plan.errors.emplace_back(e.what());
    }
    try {
        planFonts(source, plan);
    } catch (const ContentError& e) {
        plan.errors.emplace_back(e.what());
    }
}

} // namespace tovik::pack
