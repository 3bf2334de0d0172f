#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>

#include "ContentError.h"
#include "LayoutCheck.h"
#include "Manifest.h"
#include "PackFiles.h"
#include "Pipelines.h"
#include "platform/io/Gzip.h"

// The layout documents are the JSON files under layouts/, each holding one document or an array of them; they are
// merged, in the order of their file names, into one gzipped JSON array. A document is
// {"PROTOTYPE": {"ident": ..., ...}, "OVERRIDERS": [{"ident": ..., ...}, ...]}; its ident is its PROTOTYPE's, and no
// two documents share one.
//
// layouts/layouts.json says where the array goes and what else an element may name:
//
//     {"output": "data/gui.json.gz", "locale": "../locale/locale_en_US.json",
//      "types": ["filterShadow", "perkButton", ...]}
//
// "types" are the element types that the game registers in code beside the documents. Every reference is checked
// (see LayoutCheck.h) against these, the documents, the built textures and the sound table.
namespace tovik::pack {
namespace {

constexpr std::string_view layoutsVersion = "layouts 1";
constexpr std::size_t shownProblems = 12;

struct LayoutFile {
    fs::path file;
    std::string shown;
};

struct LayoutOrder {
    std::vector<LayoutFile> documents;
    fs::path locale;
    std::string localeShown;
    std::set<std::string> types;
    std::set<std::string> textures;
    std::set<std::string> sounds;
};

/// The documents of one file, each checked for its shape.
std::vector<Json> readDocuments(const LayoutFile& file) {
    const Json data = readJson(file.file, file.shown);
    std::vector<Json> documents;
    if (data.is_array()) {
        documents.assign(data.begin(), data.end());
    } else {
        documents.push_back(data);
    }
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const Json& d = documents[i];
        const std::string where = data.is_array() ? fmt::format("document {}", i + 1) : "";
        if (!d.is_object() || !d.contains("PROTOTYPE") || !d["PROTOTYPE"].is_object()) {
            throw ContentError(file.shown, where, "a layout document needs an object \"PROTOTYPE\"");
        }
        if (!d["PROTOTYPE"].contains("ident") || !d["PROTOTYPE"]["ident"].is_string()) {
            throw ContentError(file.shown, where, "the PROTOTYPE needs a text \"ident\", which names the document");
        }
        if (d.contains("OVERRIDERS")) {
            if (!d["OVERRIDERS"].is_array()) {
                throw ContentError(file.shown, d["PROTOTYPE"]["ident"].get<std::string>(),
                                   "\"OVERRIDERS\" must be an array");
            }
            for (const Json& o : d["OVERRIDERS"]) {
                if (!o.is_object() || !o.contains("ident") || !o["ident"].is_string()) {
                    throw ContentError(file.shown, d["PROTOTYPE"]["ident"].get<std::string>(),
                                       "every overrider needs a text \"ident\"");
                }
            }
        }
    }
    return documents;
}

void buildLayouts(const LayoutOrder& order, const TaskContext& context, const std::string& output) {
    const Json texts = readJson(order.locale, order.localeShown);
    LayoutNames names;
    names.elements = order.types;
    names.textures = order.textures;
    names.sounds = order.sounds;
    names.texts = &texts;

    std::vector<std::pair<const LayoutFile*, std::vector<Json>>> all;
    std::map<std::string, std::string> owners;
    for (const LayoutFile& file : order.documents) {
        all.emplace_back(&file, readDocuments(file));
        for (const Json& d : all.back().second) {
            const std::string ident = d["PROTOTYPE"]["ident"].get<std::string>();
            if (const auto [at, added] = owners.emplace(ident, file.shown); !added) {
                throw ContentError(file.shown, ident,
                                   fmt::format("a second document of this ident; the first is in {}", at->second));
            }
            names.elements.insert(ident);
            if (d.contains("OVERRIDERS")) {
                for (const Json& o : d["OVERRIDERS"]) {
                    names.elements.insert(o["ident"].get<std::string>());
                    names.elements.insert(ident + "^" + o["ident"].get<std::string>());
                }
            }
        }
    }

    std::vector<std::string> problems;
    Json merged = Json::array();
    for (const auto& [file, documents] : all) {
        for (const Json& d : documents) {
            for (const LayoutProblem& p : checkLayoutDocument(d, names)) {
                problems.push_back(ContentError(file->shown, p.key, p.message).what());
            }
            merged.push_back(d);
        }
    }
    if (!problems.empty()) {
        std::string message = problems.front();
        for (std::size_t i = 1; i < std::min(problems.size(), shownProblems); ++i) {
            message += "\n       " + problems[i];
        }
        if (problems.size() > shownProblems) {
            message += fmt::format("\n       and {} more", problems.size() - shownProblems);
        }
        throw std::runtime_error(message);
    }
    const std::string text = merged.dump();
    files::write(context.output / output,
                 tovik::gzip::compress(ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())));
}

} // namespace

void planLayouts(const fs::path& source, Plan& plan) {
    const fs::path root = source / "layouts";
    const fs::path manifest = root / "layouts.json";
    if (!fs::exists(manifest)) {
        return;
    }
    const std::string shown = shownName(source, manifest);
    const Json data = readJson(manifest, shown);
    const Fields f(data, shown, "");
    LayoutOrder order;
    order.locale = (root / f.text("locale")).lexically_normal();
    order.localeShown = shownName(source, order.locale);
    if (!fs::is_regular_file(order.locale)) {
        f.fail(fmt::format("the locale file {} is missing", order.localeShown));
    }
    if (f.has("types")) {
        if (!f.raw("types").is_array()) {
            f.fail("\"types\" must be an array of names");
        }
        for (const Json& type : f.raw("types")) {
            if (!type.is_string()) {
                f.fail("\"types\" must be an array of names");
            }
            order.types.insert(type.get<std::string>());
        }
    }
    order.textures = plan.catalogue.textures;
    order.sounds = plan.catalogue.sounds;

    Task task;
    task.id = f.text("output", "data/gui.json.gz");
    task.outputs = {task.id};
    task.inputs = {manifest, order.locale};
    for (const std::string& file : files::listFiles(root, ".json")) {
        if (file == "layouts.json") {
            continue;
        }
        order.documents.push_back({root / file, shownName(source, root / file)});
        task.inputs.push_back(root / file);
    }
    // The names that other pipelines make count as inputs: a texture or sound that goes away must fail the layouts.
    task.signature = std::string(layoutsVersion);
    for (const auto* names : {&order.textures, &order.sounds}) {
        task.signature += "\n";
        for (const std::string& name : *names) {
            task.signature += name + "\t";
        }
    }
    task.weight = 4;
    task.run = [order, id = task.id](const TaskContext& context) { buildLayouts(order, context, id); };
    plan.tasks.push_back(std::move(task));
}

} // namespace tovik::pack
