/*
 * Joins the table files into one text, parses it at the first request, and keeps each built model
 * in a map that lives as long as the program.
 */
#include "views/models/ModelLibrary.h"

#include "base/Format.h"
#include "platform/Assets.h"
#include "views/models/ModelTable.h"

namespace Com::Brenmoor::Talvane::Models {

namespace {

std::string ReadTables() {
    std::string text;
    for (const std::string_view file : {"ships", "outsiders", "stations", "scenery"}) {
        text += Assets::Read(Format("models/{0}.txt", file));
    }
    return text;
}

const ModelTable& Table() {
    static const ModelTable table(ReadTables());
    return table;
}

} // namespace

ModelPtr ModelLibrary::Get(std::string_view name) {
    // Keyed by the name as asked for, so two names for one model would give two instances. A Build
    // that throws adds nothing.
    static std::map<std::string, ModelPtr, std::less<>> built;
    auto found = built.find(name);
    if (found == built.end()) {
        found = built.emplace(name, std::make_shared<const Model>(Table().Build(name))).first;
    }
    return found->second;
}

std::vector<std::string> ModelLibrary::Names() {
    return Table().Names();
}

} // namespace Com::Brenmoor::Talvane::Models
