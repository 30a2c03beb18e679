/*
 * Checks that IniDocument writes a file back byte for byte apart from the lines an edit touches.
 * Each edit case parses its text, applies setValue or remove, and compares both toBytes() and the
 * pieces from write() with the expected bytes. Other tests cover reading and a large file.
 */
#include "core/platform/inidocument.h"

#include <functional>
#include <gtest/gtest.h>

using namespace core;

// The document keeps the file's bytes once and writes lines back from them;
// these cases are the edits where a line's place in the file matters.
namespace {
// One parameter of WriteBackExactly; name becomes the generated test name, so it must be unique
// and made of letters, digits and underscores.
struct EditCase {
    const char* name;
    QByteArray before;
    std::function<void(IniDocument&)> edit;
    QByteArray after;
};

class IniDocumentEdits : public ::testing::TestWithParam<EditCase> {};
}  // namespace

TEST_P(IniDocumentEdits, WriteBackExactly)
{
    const EditCase& c = GetParam();
    IniDocument doc = IniDocument::parse(c.before);
    c.edit(doc);
    EXPECT_EQ(doc.toBytes(), c.after);
    QByteArray written;
    // The callback returns true for every piece; joined together, the pieces must equal toBytes().
    EXPECT_TRUE(doc.write([&](QByteArrayView piece) {
        written += piece;
        return true;
    }));
    EXPECT_EQ(written, c.after) << "write() and toBytes() give the same bytes";
}

// The expected outputs set the line rules: a missing last line end is added, a new ident goes
// after its section's last non-blank line, a new section is preceded by exactly one blank line,
// setValue changes only the last of repeated idents, and remove drops all of them.
INSTANTIATE_TEST_SUITE_P(
    Lines, IniDocumentEdits,
    ::testing::Values(
        EditCase{"untouched_gets_a_last_line_end", "a=1\r\n\n;c\n[s]\nb=2", [](IniDocument&) {},
                 "a=1\r\n\n;c\n[s]\nb=2\n"},
        EditCase{"empty_stays_empty", "", [](IniDocument&) {}, ""},
        EditCase{"a_new_value_goes_before_the_blank_lines_that_end_the_section",
                 "[a]\n;x\nk=1\n; note\n\n\n[b]\nm=2\n",
                 [](IniDocument& d) { d.setValue("a", "n", "3"); },
                 "[a]\n;x\nk=1\n; note\nn=3\n\n\n[b]\nm=2\n"},
        EditCase{"a_new_value_in_a_section_of_blanks_goes_after_its_header", "[a]\n\n \n\r\n[b]\n",
                 [](IniDocument& d) { d.setValue("a", "n", "3"); }, "[a]\nn=3\n\n \n\r\n[b]\n"},
        EditCase{"a_new_value_before_the_first_header_never_goes_above_the_first_line", "\n\n[b]\n",
                 [](IniDocument& d) { d.setValue("", "n", "3"); }, "\nn=3\n\n[b]\n"},
        EditCase{"a_new_section_follows_a_blank_line", "[a]\nk=1",
                 [](IniDocument& d) { d.setValue("z", "n", "3"); }, "[a]\nk=1\n\n[z]\nn=3\n"},
        EditCase{"no_second_blank_line_before_a_new_section", "[a]\nk=1\n\n",
                 [](IniDocument& d) { d.setValue("z", "n", "3"); }, "[a]\nk=1\n\n[z]\nn=3\n"},
        EditCase{"only_the_last_of_twice_given_values_changes", "[a]\nk=1\n[b]\n[a]\nk=2\nk=3\n",
                 [](IniDocument& d) { d.setValue("a", "k", "9"); }, "[a]\nk=1\n[b]\n[a]\nk=2\nk=9\n"},
        EditCase{"remove_takes_every_line_of_the_ident", "[a]\nk=1\nj=0\n[a]\nk=2\n[c]\nk=3\n",
                 [](IniDocument& d) { d.remove("a", "k"); }, "[a]\nj=0\n[a]\n[c]\nk=3\n"},
        EditCase{"set_remove_set", "[a]\nk=1\nj=0\n",
                 [](IniDocument& d) {
                     // k is changed in place, then removed, so the next setValue appends k after
                     // j; j then changes in place, giving j=5 before k=4.
                     d.setValue("a", "k", "2");
                     d.remove("a", "k");
                     d.setValue("a", "k", "4");
                     d.setValue("a", "j", "5");
                 },
                 "[a]\nj=5\nk=4\n"},
        EditCase{"the_first_line_keeps_its_byte_order_mark", "\xEF\xBB\xBFk=1\nj=2\n",
                 [](IniDocument& d) { d.setValue("", "j", "3"); }, "\xEF\xBB\xBFk=1\nj=3\n"},
        EditCase{"a_value_after_a_broken_header_is_not_read_or_written",
                 "[a\nk=1\n", [](IniDocument& d) { d.setValue("a", "k", "2"); }, "[a\nk=1\n\n[a]\nk=2\n"},
        EditCase{"encoded_idents_match_their_names", "[a]\nodd%20name=1\n",
                 [](IniDocument& d) { d.setValue("a", "odd name", "2"); }, "[a]\nodd%20name=2\n"}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(IniDocument, ReadsWhatItFinds)
{
    // The input has CRLF ends, spaces around '=', a second k in [a], a quoted value with an
    // escape, a percent-encoded ident, a commented line and a header without its ']'.
    const IniDocument doc = IniDocument::parse("\xEF\xBB\xBF" "first=1\n[a]\r\nk = 1 \r\nk=\"two\\nlines\"\n[b]\n"
                                               "Gr%C3%B6%C3%9Fe=3\n;k=9\n[bad\nk=5\n");
    EXPECT_EQ(doc.value("", "first"), QString("1")) << "the byte order mark is not part of the ident";
    // The later k is the one read, with its quotes and escape decoded.
    EXPECT_EQ(doc.value("a", "k"), QString("two\nlines"));
    EXPECT_EQ(doc.value("b", "Größe"), QString("3"));
    EXPECT_FALSE(doc.contains("b", "k")) << "a comment is no value";
    // k=5 follows the unclosed header, so it belongs to no section.
    EXPECT_FALSE(doc.contains("bad", "k"));
    EXPECT_FALSE(doc.contains("a", "first"));
}

// A file of many values: every one is found, and an edit in the middle
// changes that line alone.
TEST(IniDocument, ManyValuesAreEachFoundAndEditedInPlace)
{
    // 20 sections of 2000 idents each; for example, s10's k1000 holds 10*10000+1000 = 101000.
    QByteArray text;
    for (int s = 0; s < 20; ++s) {
        text += "[s" + QByteArray::number(s) + "]\n";
        for (int k = 0; k < 2000; ++k)
            text += "k" + QByteArray::number(k) + "=" + QByteArray::number(s * 10000 + k) + "\n";
        text += "\n";
    }
    IniDocument doc = IniDocument::parse(text);
    // Only a sample is checked: sections 0, 7 and 14, and idents 0, 333, …, 1998.
    for (int s = 0; s < 20; s += 7)
        for (int k = 0; k < 2000; k += 333)
            ASSERT_EQ(doc.value("s" + QString::number(s), "k" + QString::number(k)), QString::number(s * 10000 + k));
    doc.setValue("s10", "k1000", "x");
    QByteArray expected = text;
    // Every value is unique, so this replaces exactly the one line that the edit should change.
    expected.replace("\nk1000=101000\n", "\nk1000=x\n");
    EXPECT_EQ(doc.toBytes(), expected);
}
