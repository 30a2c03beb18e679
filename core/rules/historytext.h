#pragma once
// The plain text of the games' run histories: comma-separated lines that a
// spreadsheet opens, after a first line naming the program and the
// format's version and a second naming the columns. Numbers are written and
// read the same in every locale.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core::historytext {

std::vector<std::string_view> split(std::string_view text, char separator);

template <class T>
std::optional<T> number(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The fields of a row (without a trailing "\r"): exactly `columns` of
// them from a row of at most `maxLength` characters, or nothing.
std::optional<std::vector<std::string_view>> fields(std::string_view row, std::size_t columns, std::size_t maxLength);

// A value with `decimals` decimals: "1.5361".
std::string fixed(double value, int decimals);

// Text that can stand in a field as it is: no field separator, quote or
// line break, nor any of `alsoForbidden`.
bool plainField(std::string_view text, std::string_view alsoForbidden = {});
// The text when it is plain, else empty.
std::string field(std::string_view text, std::string_view alsoForbidden = {});

// "PROGRAM,VERSION".
std::string versionLine(std::string_view program, int version);

struct Rows {
    enum class Outcome { Read, NotAHistory, LaterVersion };
    Outcome outcome = Outcome::Read;
    int version = 0;
    std::vector<std::string_view> rows;   // the lines after the two first, without "\r"
};
// The rows of a history of `program` written in a version up to `version`.
Rows rows(std::string_view text, std::string_view program, int version);

// A history read whole: its records, and the lines that did not parse
// (skipped: a damaged line costs its round only).
template <class Record>
struct Read {
    using Outcome = Rows::Outcome;
    Outcome outcome = Outcome::Read;
    int version = 0;
    std::vector<Record> records;
    int damagedLines = 0;
};

// `parse` turns a row into std::optional<Record>.
template <class Record, class Parse>
Read<Record> readRecords(std::string_view text, std::string_view program, int version, Parse parse)
{
    Read<Record> result;
    const Rows found = rows(text, program, version);
    result.outcome = found.outcome;
    result.version = found.version;
    for (std::string_view row : found.rows) {
        if (std::optional<Record> record = parse(row))
            result.records.push_back(std::move(*record));
        else
            ++result.damagedLines;
    }
    return result;
}

}  // namespace core::historytext
