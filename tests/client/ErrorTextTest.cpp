/*
 * Turns each RequestError in a table into the text a player reads, once in English and once in
 * Spanish. ErrorTextOf picks the text and TranslateString renders it for the language code, both
 * through one helper. Rows whose two columns are equal pin down errors that must not be
 * translated.
 */
#include "client/ErrorText.h"
#include "client/web/ApiClient.h"
#include "ui/text/Translation.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane {
namespace {

std::string Reads(const RequestError& error, const char* language) {
    // value() throws when an error yields no text, so such a row fails the test rather than
    // comparing as empty.
    return Translation::TranslateString(ErrorTextOf(error).value(), std::optional<std::string>(language),
                                        Translation::Variables{});
}

TEST(ErrorText, TheClientsOwnWordsReadInThePlayersLanguageAndAServersOwnAsTheyAre) {
    struct Case {
        RequestError error;
        std::string english;
        std::string spanish;
    };
    const Case cases[] = {
        {RequestError::ConnectionError, "Connection error", "Error de conexión"},
        {RequestError::RequestTimeout, "Request Timeout", "Tiempo de espera agotado"},
        // As the account service sends them, in new objects.
        {{104, "Username taken"}, "Username taken", "Ese nombre ya está en uso"},
        {{105, "Invalid login"}, "Invalid login", "Inicio de sesión no válido"},
        {{ApiClient::InvalidSessionCode, "Invalid Session"}, "Invalid Session", "Sesión no válida"},
        {RequestError::Generic(std::string(NoAuthCodeDescription)), "Client could not get an auth code",
         "El cliente no pudo obtener un código de autorización"},
        {{500}, "Error 500", "Código de error 500"},
        // Words that a server chose itself, or that belong to another code, are its own.
        {{104, "That name is reserved"}, "That name is reserved", "That name is reserved"},
        {{400, "Username taken"}, "Username taken", "Username taken"},
        {{100, "Connection error"}, "Connection error", "Connection error"},
    };
    for (const Case& known : cases) {
        EXPECT_EQ(Reads(known.error, "EN"), known.english) << known.error.ToString();
        EXPECT_EQ(Reads(known.error, "ES"), known.spanish) << known.error.ToString();
    }
    // No error gives no text at all, which callers can tell apart from an error with blank words.
    EXPECT_EQ(ErrorTextOf(std::nullopt), std::nullopt);
}

} // namespace
} // namespace Com::Brenmoor::Talvane
