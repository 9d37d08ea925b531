/*
 * Prints a message as JSON by walking its tree and appending to one string. WriteValue picks the
 * form by the kind of the value and calls back into WriteDictionary and WriteList for nested
 * containers. The depth passed along serves only the indentation, which BreakLine leaves out
 * unless pretty printing is on.
 */
#include "net/messaging/MessageJsonWriter.h"

#include "net/messaging/Base64.h"

#include <fmt/format.h>

#include <cmath>

namespace Com::Brenmoor {
namespace {

constexpr std::string_view EscapedCharacters = "\"\\\b\f\n\r\t";
constexpr std::string_view EscapeLetters = "\"\\bfnrt";
constexpr std::size_t IndentWidth = 2;

// "3" becomes "3.0" and "1e+20" becomes "1.0e+20", while "0.5" stays as it is. JSON has no form
// for infinity or NaN, so these become null.
std::string FractionText(double number) {
    if (!std::isfinite(number)) {
        return "null";
    }
    std::string text = fmt::format("{}", number);
    if (text.find('.') == std::string::npos) {
        // Without an exponent the search gives npos, and the minimum then puts the point at the
        // end.
        text.insert(std::min(text.find('e'), text.size()), ".0");
    }
    return text;
}

class Printer {
public:
    Printer(std::string& json, bool prettyPrint) : json(json), prettyPrint(prettyPrint) {}

    // The depth is that of the keys, and the closing bracket stands one level further out. It
    // starts at 1, so the outermost keys are indented by 2 spaces and the last bracket by none.
    void WriteDictionary(const MessageDictionary& dictionary, int depth) {
        json += '{';
        BreakLine(depth);
        bool first = true;
        for (const auto& [key, value] : dictionary) {
            Separate(first, depth);
            WriteString(key);
            json += ':';
            WriteValue(value, depth + 1);
        }
        if (!first) {
            BreakLine(depth - 1);
        }
        json += '}';
    }

private:
    void WriteList(const MessageList& list, int depth) {
        json += '[';
        bool first = true;
        for (const MessageEntry& item : list) {
            // The first item stays on the line of the bracket, and each later one starts a line of
            // its own.
            Separate(first, depth);
            WriteValue(item, depth + 1);
        }
        json += ']';
    }

    void WriteValue(const MessageEntry& value, int depth) {
        switch (value.Type()) {
        case MessageType::Null:
            json += "null";
            break;
        case MessageType::Dictionary:
            WriteDictionary(value.AsDictionary(), depth);
            break;
        case MessageType::List:
            WriteList(value.AsList(), depth);
            break;
        case MessageType::String:
            WriteString(value.Text());
            break;
        case MessageType::ByteArray:
            WriteString(ToBase64(value.AsByteArray()));
            break;
        case MessageType::Single:
        case MessageType::Double:
            json += FractionText(value.AsDouble());
            break;
        default:
            json += value.AsString();
            break;
        }
    }

    void WriteString(std::string_view text) {
        json += '"';
        for (const char character : text) {
            // Searching byte by byte is sound in UTF-8, as the escaped characters are ASCII and no
            // byte of a longer character is.
            if (const auto escape = EscapedCharacters.find(character); escape != std::string_view::npos) {
                json += {'\\', EscapeLetters[escape]};
            } else {
                json += character;
            }
        }
        json += '"';
    }

    // Writes the comma before an item, not after it, so none trails. Each container has its own
    // flag, which the first call clears.
    void Separate(bool& first, int depth) {
        if (!std::exchange(first, false)) {
            json += ',';
            BreakLine(depth);
        }
    }

    void BreakLine(int depth) {
        if (prettyPrint) {
            json += '\n';
            json.append(IndentWidth * depth, ' ');
        }
    }

    std::string& json;
    bool prettyPrint;
};

} // namespace

std::string MessageJsonWriter::Parse(const MessageDictionary& message, bool prettyPrint) {
    std::string json;
    Printer(json, prettyPrint).WriteDictionary(message, 1);
    return json;
}

} // namespace Com::Brenmoor
