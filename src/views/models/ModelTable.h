#pragma once

#include "views/models/Model.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor::Talvane::Models {

class ModelBuilder;

/// Designs written as rows of parts, in the form that `assets/models/README.md` explains.
class ModelTable {
public:
    explicit ModelTable(std::string_view text);

    /// Throws for an unknown name, and for a row that makes no sense, which it quotes.
    Model Build(std::string_view name) const;

    /// The first name of each design that has a size; the others are only pieces of these.
    const std::vector<std::string>& Names() const { return names; }

private:
    struct Design {
        std::string name;
        std::optional<float> span;
        float spin = 0;
        std::vector<std::string> rows;
    };

    const Design& Find(std::string_view name) const;
    void AddRows(ModelBuilder& model, const Design& design) const;
    void AddRow(ModelBuilder& model, std::span<const std::string> words) const;

    std::vector<Design> designs;
    std::map<std::string, std::size_t, std::less<>> indexByName;
    std::vector<std::string> names;
};

} // namespace Com::Brenmoor::Talvane::Models
