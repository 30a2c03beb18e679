/*
 * Checks the help folder named by HELP_DIR. index.html must exist, have a title, carry no script,
 * and each double-quoted src or href it contains must be a local path inside the folder. Fragment
 * links must match an id in the page, and other references must be existing files. PNG references
 * must start with the PNG signature, and at least two distinct PNG files must be referenced.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {
std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every src= and href= of the document, in order.
std::vector<std::string> references(const std::string& html)
{
    // Only double-quoted values are matched, with the attribute name compared case-insensitively;
    // single-quoted or unquoted values are not checked.
    static const std::regex attribute(R"((?:src|href)\s*=\s*"([^"]*)\")", std::regex::icase);
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), attribute); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str());
    return found;
}

bool isPng(const fs::path& path)
{
    // A file shorter than eight bytes yields a shorter string and so fails the comparison.
    const std::string head = readAll(path).substr(0, 8);
    return head == std::string("\x89PNG\r\n\x1a\n", 8);
}
}  // namespace

TEST(HelpDocument, LiesBesideTheProgramsWithEverythingItShows)
{
    const fs::path dir(HELP_DIR);
    const fs::path index = dir / "index.html";
    ASSERT_TRUE(fs::is_regular_file(index)) << index;
    const std::string html = readAll(index);
    EXPECT_NE(html.find("<title>"), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos) << "the document runs no scripts";

    std::set<std::string> images;
    for (const std::string& ref : references(html)) {
        SCOPED_TRACE(ref);
        EXPECT_EQ(ref.find("://"), std::string::npos) << "no links outside the document";
        EXPECT_EQ(ref.find(".."), std::string::npos) << "nothing outside the help folder";
        if (ref.starts_with('#')) {
            // The anchor check is a plain text search for id="name" written with double quotes.
            EXPECT_NE(html.find("id=\"" + ref.substr(1) + "\""), std::string::npos) << "the anchor exists";
            continue;
        }
        const fs::path target = dir / ref;
        EXPECT_TRUE(fs::is_regular_file(target)) << target;
        if (target.extension() == ".png") {
            // A set, so the final count is of distinct image paths, not of references.
            images.insert(ref);
            EXPECT_TRUE(isPng(target)) << target;
        }
    }
    EXPECT_GE(images.size(), 2u) << "both games are shown";
}
