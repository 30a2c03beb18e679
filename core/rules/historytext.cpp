/*
 * Splits and checks the comma-separated lines of a run history, and formats the values written
 * into them. rows() splits the text into lines, takes off each trailing carriage return, checks
 * the first line against the program name and version, and keeps the lines after the column
 * header. fields() then splits one such row into its columns. fixed(), field() and versionLine()
 * build the text a writer puts into a history.
 */
#include "historytext.h"

namespace core::historytext {

// Always gives one more part than there are separators: "a,,b" gives "a", "", "b", and an empty
// text gives one empty part. The parts view into text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        // When at is npos, substr takes the rest of the text, so the last part is added before the
        // loop returns.
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

std::optional<std::vector<std::string_view>> fields(std::string_view row, std::size_t columns, std::size_t maxLength)
{
    // The length is checked before the "\r" is taken off, so a row of exactly maxLength characters
    // plus "\r" is refused.
    if (row.size() > maxLength)
        return std::nullopt;
    if (!row.empty() && row.back() == '\r')
        row.remove_suffix(1);
    std::vector<std::string_view> parts = split(row, ',');
    if (parts.size() != columns)
        return std::nullopt;
    return parts;
}

std::string fixed(double value, int decimals)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // If the buffer is too small, as for a huge value with many decimals, the text is "0".
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0");
}

bool plainField(std::string_view text, std::string_view alsoForbidden)
{
    return text.find_first_of(",\r\n\"") == std::string_view::npos &&
           (alsoForbidden.empty() || text.find_first_of(alsoForbidden) == std::string_view::npos);
}

std::string field(std::string_view text, std::string_view alsoForbidden)
{
    return plainField(text, alsoForbidden) ? std::string(text) : std::string();
}

std::string versionLine(std::string_view program, int version)
{
    return std::string(program) + ',' + std::to_string(version);
}

Rows rows(std::string_view text, std::string_view program, int version)
{
    Rows result;
    std::vector<std::string_view> lines = split(text, '\n');
    // A final newline leaves an empty last part, which is dropped so it does not count as a row.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    for (std::string_view& line : lines)
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
    const std::vector<std::string_view> head = split(lines.empty() ? std::string_view() : lines[0], ',');
    // The first line must be exactly two fields: the program name and a whole number with nothing
    // around it. "prog,3" gives 3, while "prog, 3" or "prog,3x" give nothing.
    const auto found = head.size() == 2 && head[0] == program ? number<int>(head[1]) : std::nullopt;
    if (!found || *found < 1) {
        result.outcome = Rows::Outcome::NotAHistory;
        return result;
    }
    result.version = *found;
    // A later version returns without rows, but its number is kept so the caller can report it.
    if (*found > version) {
        result.outcome = Rows::Outcome::LaterVersion;
        return result;
    }
    // The column header line is skipped unchecked, so a history with only its two first lines
    // gives no rows and the outcome Read.
    if (lines.size() > 2)
        result.rows.assign(lines.begin() + 2, lines.end());
    return result;
}

}  // namespace core::historytext
