/*
 * Creates a uniquely named temporary folder and deletes it with its contents.
 */
#include "support/base/TemporaryFolder.h"

#include "base/Uuid.h"

namespace Com::Brenmoor {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / ("talvane-test-" + NewUuid())) {
    std::filesystem::create_directory(path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing from the destructor.
    std::filesystem::remove_all(path, ignored);
}

} // namespace Com::Brenmoor
