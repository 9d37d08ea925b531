/*
 * Turns JSON text into a MessageDictionary by recursive descent over one view that shrinks from
 * the front. Containers ask NextItem or NextToken what follows and hand the token to ReadValue,
 * which calls the matching reader, with a depth one greater for a nested container. NextToken
 * consumes some tokens and leaves others, and the readers depend on which. A failed Require throws
 * MessageError through all levels, and Parse turns that into an empty result, so a half-read
 * message never gets out.
 */
#include "net/messaging/MessageJsonReader.h"

#include "base/Utf8.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <charconv>

namespace Com::Brenmoor {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
// White space and the characters that have a case of their own in NextToken. A word read in its
// default branch therefore has at least one character, and the parser moves on.
constexpr std::string_view WordBreaks = " \t\n\v\f\r{}[],:\"";
// Equal positions in these two strings belong together: the letter n is at 5 here, and the line
// feed is at 5 below.
constexpr std::string_view EscapeLetters = "\"/\\bfnrt";
constexpr std::string_view EscapedCharacters = "\"/\\\b\f\n\r\t";

enum class Token {
    None,
    CurlyOpen,
    CurlyClose,
    SquaredOpen,
    SquaredClose,
    Colon,
    Comma,
    String,
    Number,
    True,
    False,
    Null,
};

// Gives a number only if the whole word is one: "12x" stops at the x and gives nothing, as do an
// empty word and a number out of range for `T`.
template <class T, class... Base>
std::optional<T> ParseWhole(std::string_view word, Base... base) {
    T number{};
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number, base...);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

class Parser {
public:
    explicit Parser(std::string_view json) : rest(json) {}

    MessageDictionary ReadObject(int depth) {
        EnterContainer(depth);
        MessageDictionary object;
        for (Token token = NextItem(); token != Token::CurlyClose; token = NextItem()) {
            std::string key = ReadString();
            // NextToken leaves a colon unread, so it is taken separately.
            Require(NextToken() == Token::Colon);
            Take(1);
            object.Add(std::move(key), ReadValue(NextToken(), depth));
        }
        return object;
    }

private:
    static void Require(bool condition) {
        if (!condition) {
            throw MessageError("Invalid JSON");
        }
    }

    // A count beyond the end takes all that is left, so the npos of a failed search can be passed
    // in as it is.
    std::string_view Take(std::size_t count) {
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }

    void EnterContainer(int depth) {
        // The outermost object has depth 1, so 128 nested containers are read and one more is
        // refused.
        Require(depth <= MaxMessageDepth);
        Take(1);
    }

    std::string_view ReadWord() { return Take(rest.find_first_of(WordBreaks)); }

    /// Consumes commas, closing brackets and words; every other token is left for its reader.
    Token NextToken() {
        Take(rest.find_first_not_of(WhiteSpace));
        Require(!rest.empty());
        const char next = rest.front();
        switch (next) {
        case '{':
            return Token::CurlyOpen;
        case '[':
            return Token::SquaredOpen;
        case ':':
            return Token::Colon;
        case '"':
            return Token::String;
        case '}':
            Take(1);
            return Token::CurlyClose;
        case ']':
            Take(1);
            return Token::SquaredClose;
        case ',':
            Take(1);
            return Token::Comma;
        default:
            return next == '-' || (next >= '0' && next <= '9') ? Token::Number : WordToken(ReadWord());
        }
    }

    static Token WordToken(std::string_view word) {
        if (word == "true") {
            return Token::True;
        }
        if (word == "false") {
            return Token::False;
        }
        return word == "null" ? Token::Null : Token::None;
    }

    /// The token that starts a container's next item, or closes it.
    Token NextItem() {
        Token token = NextToken();
        while (token == Token::Comma) {
            token = NextToken();
        }
        Require(token != Token::None);
        return token;
    }

    MessageList ReadArray(int depth) {
        EnterContainer(depth);
        MessageList array;
        for (Token token = NextItem(); token != Token::SquaredClose; token = NextItem()) {
            // A colon stays unread and ReadValue would make it null without moving on, so this
            // loop would never end.
            Require(token != Token::Colon);
            array.Add(ReadValue(token, depth));
        }
        return array;
    }

    MessageEntry ReadValue(Token token, int depth) {
        switch (token) {
        case Token::CurlyOpen:
            return ReadObject(depth + 1);
        case Token::SquaredOpen:
            return ReadArray(depth + 1);
        case Token::String:
            return ReadString();
        case Token::Number:
            return ReadNumber();
        case Token::True:
            return true;
        case Token::False:
            return false;
        default:
            return {};
        }
    }

    MessageEntry ReadNumber() {
        const std::string_view word = ReadWord();
        // "12" becomes the long 12 and "1.5e3" the double 1500.
        if (word.find('.') == std::string_view::npos) {
            return ParseWhole<std::int64_t>(word).value_or(0);
        }
        return ParseWhole<double>(word).value_or(0);
    }

    std::string ReadString() {
        Take(1);
        std::string text;
        while (true) {
            text += Take(rest.find_first_of("\"\\"));
            // At the end of the text Take gives an empty view, so an unclosed string ends here
            // too. The next NextToken then finds nothing left and throws.
            if (Take(1) != "\\" || rest.empty()) {
                return Utf8::Sanitize(text);
            }
            text += ReadEscape();
        }
    }

    std::string ReadEscape() {
        const char letter = Take(1).front();
        if (letter == 'u') {
            return ReadNumericEscape();
        }
        if (const auto known = EscapeLetters.find(letter); known != std::string_view::npos) {
            return {EscapedCharacters[known]};
        }
        // An unknown escape is dropped, with the rest of its character if that has several bytes.
        while (!rest.empty() && U8_IS_TRAIL(rest.front())) {
            Take(1);
        }
        return {};
    }

    /// Two numeric escapes may make up one character; half of such a pair is no character at all.
    std::string ReadNumericEscape() {
        char32_t character = ReadCodeUnit();
        if (U16_IS_LEAD(character) && rest.starts_with("\\u")) {
            const std::string_view beforeSecond = rest;
            Take(2);
            if (const char16_t second = ReadCodeUnit(); U16_IS_TRAIL(second)) {
                character = U16_GET_SUPPLEMENTARY(character, second);
            } else {
                // The second escape is not the other half, so it is put back for ReadString to
                // read by itself. D83D followed by 0041 gives the replacement character and then
                // "A", while D83D followed by DE00 gives the single character U+1F600.
                rest = beforeSecond;
            }
        }
        std::string text;
        Utf8::Append(text, U16_IS_SURROGATE(character) ? Utf8::Replacement : character);
        return text;
    }

    char16_t ReadCodeUnit() {
        const std::string_view digits = Take(4);
        const auto unit = ParseWhole<std::uint16_t>(digits, 16);
        // The size counts at the end of the text, where Take may give fewer than four digits that
        // still parse.
        Require(digits.size() == 4 && unit);
        return *unit;
    }

    std::string_view rest;
};

} // namespace

std::optional<MessageDictionary> MessageJsonReader::Parse(std::string_view json) {
    // ReadObject drops its first character unseen, so the bracket is checked here. Leading white
    // space gives an empty result too.
    if (!json.starts_with('{')) {
        return std::nullopt;
    }
    try {
        return Parser(json).ReadObject(1);
    } catch (const MessageError&) {
        return std::nullopt;
    }
}

} // namespace Com::Brenmoor
