/*
 * Checks that an InputMethodLocale puts a UTF-8 locale into the environment while it lives, if the
 * user's own settings give none, and takes it back when destroyed. The tests rewrite the three
 * locale variables, create the object and read the environment back. Since the environment belongs
 * to the whole process, the fixture saves it before each test and restores it afterwards.
 */
#include "engine/input/InputMethodLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <map>
#include <string>

namespace Com::Brenmoor {
namespace {

constexpr const char* LocaleVariables[] = {"LC_ALL", "LC_CTYPE", "LANG"};

// Unset variables are left out of the map, so that restoring can tell them from empty ones.
std::map<std::string, std::string> LocaleEnvironment() {
    std::map<std::string, std::string> values;
    for (const char* name : LocaleVariables) {
        if (const char* value = std::getenv(name)) {
            values[name] = value;
        }
    }
    return values;
}

void SetLocaleEnvironment(const std::map<std::string, std::string>& values) {
    // Clearing all three first makes a variable that the map lacks end up unset instead of keeping
    // its old value.
    for (const char* name : LocaleVariables) {
        unsetenv(name);
    }
    for (const auto& [name, value] : values) {
        setenv(name.c_str(), value.c_str(), 1);
    }
}

/// The code set that a window system's `setlocale(LC_ALL, "")` gets from the environment.
std::string CodeSetOfTheEnvironment() {
    // Copied at once, because the next setlocale call may overwrite the string behind the returned
    // pointer.
    const std::string kept = std::setlocale(LC_ALL, nullptr);
    const bool found = std::setlocale(LC_ALL, "") != nullptr;
    const std::string codeSet = found ? nl_langinfo(CODESET) : "none";
    std::setlocale(LC_ALL, kept.c_str());
    return codeSet;
}

class InputMethodLocaleTest : public testing::Test {
protected:
    void TearDown() override { SetLocaleEnvironment(saved); }

    const std::map<std::string, std::string> saved = LocaleEnvironment();
};

TEST_F(InputMethodLocaleTest, AnEnvironmentWithoutAUtf8LocaleIsLentOneUntilTheInputMethodIsOpen) {
    // LC_ALL outranks LC_CTYPE, which outranks LANG, so a good LANG does not help in the second,
    // fourth and last cases. A name ending in UTF-8 is not enough either if the system has no such
    // locale.
    const std::map<std::string, std::string> environments[] = {
        {},
        {{"LC_ALL", "C"}, {"LANG", "C.UTF-8"}},
        {{"LANG", "POSIX"}},
        {{"LC_CTYPE", "C"}, {"LANG", "C.UTF-8"}},
        {{"LANG", "xx_YY.UTF-8"}},
        {{"LANG", "C.UTF-8"}, {"LC_ALL", "zz_ZZ"}},
    };
    for (const auto& environment : environments) {
        SetLocaleEnvironment(environment);
        const std::string processLocale = std::setlocale(LC_ALL, nullptr);
        {
            // The inner scope ends the loan, so the checks after it see the restored environment.
            const InputMethodLocale lease;
            EXPECT_TRUE(lease.Lent());
            EXPECT_EQ(CodeSetOfTheEnvironment(), "UTF-8") << testing::PrintToString(environment);
        }
        EXPECT_EQ(LocaleEnvironment(), environment);
        EXPECT_EQ(std::setlocale(LC_ALL, nullptr), processLocale);
    }
}

TEST_F(InputMethodLocaleTest, AUtf8LocaleOfTheUsersIsKept) {
    const std::map<std::string, std::string> environment{{"LANG", "C"}, {"LC_ALL", "C.UTF-8"}};
    SetLocaleEnvironment(environment);
    const InputMethodLocale lease;
    EXPECT_FALSE(lease.Lent());
    EXPECT_EQ(LocaleEnvironment(), environment);
}

} // namespace
} // namespace Com::Brenmoor
