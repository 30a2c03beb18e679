// vpcalc run as a program: what it prints and how it refuses bad arguments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::vector<std::string> outLines;
    std::string err;
};

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> wordsOf(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Runs vpcalc with these arguments (plain words, no quoting needed).
Outcome vpcalc(const std::string& arguments)
{
    char errPath[] = "/tmp/vpcalc_test_XXXXXX";
    const int fd = mkstemp(errPath);
    close(fd);
    const std::string command = std::string("'") + VPCALC_BINARY + "' " + arguments + " 2>" + errPath;
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(errPath);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    std::remove(errPath);
    run.outLines = linesOf(run.out);
    return run;
}

TEST(Vpcalc, RefusesBadArgumentsWithOneLineAndStatusTwo)
{
    const char* cases[] = {
        "return poker",                                         // unknown variant
        "holds jacks AH KH QH JH AH",                           // a card twice
        "holds jacks PP KH QH JH 9V",                           // a joker outside joker
        "holds deuces 2H 2B PP JH 9V",
        "return jacks --pays 800,50,25,9,6,4,3,2",              // one multiplier short
        "return deuces --pays 800,200,25,15,9,5,3,2,2,1,1",     // one too many
        "return joker --pays 300,150,80,40,12,9,7,5,x",         // not a number
        "return joker --pays 300,150,80,40,12,9,7,5,-3",
        "holds joker PP KH QH JH",                              // four cards
        "holds joker PP KH QH JH 10V",                          // the ten is "1"
        "holds joker",
        "",
        "deal joker",
        "return jacks --pays",
    };
    for (const char* arguments : cases) {
        const Outcome run = vpcalc(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
        EXPECT_EQ(linesOf(run.err).size(), 1u) << arguments << ": " << run.err;
        EXPECT_EQ(run.err.rfind("vpcalc: ", 0), 0u) << arguments << ": " << run.err;
    }
}

TEST(Vpcalc, HoldsListsAllThirtyTwoBestFirst)
{
    const Outcome run = vpcalc("holds jacks ah KH QH JH 9V");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.outLines.size(), 33u);   // a header and the 32 holds
    EXPECT_NE(run.outLines[0].find("Royal Flush"), std::string::npos);
    EXPECT_NE(run.outLines[0].find("No win"), std::string::npos);
    // Four to the royal: 1 royal, 8 flushes, 3 straights, 12 high pairs, 23
    // losers of the 47 draws; 6 + 32/47 per unit bet.
    const std::vector<std::string> words = wordsOf(run.outLines[1]);
    const std::vector<std::string> expected{"AH", "KH", "QH", "JH", "--", "6.68085106", "0.00000000",
                                            "1",  "0",  "0",  "0",  "8",  "3",          "0",
                                            "0",  "12", "23"};
    EXPECT_EQ(words, expected);
    // Standing pat on nothing is the worst hold: it pays nothing at all.
    const std::vector<std::string> worst = wordsOf(run.outLines[32]);
    const std::vector<std::string> pat{"AH", "KH", "QH", "JH", "9V", "0.00000000"};
    EXPECT_TRUE(std::equal(pat.begin(), pat.end(), worst.begin())) << run.outLines[32];
}

// As the table charges, no draw of a hand of nothing is worth a second bet.
TEST(Vpcalc, DealoraChargesStandPatOnNothing)
{
    const Outcome run = vpcalc("holds jacks 2H 7B 9V JK 4H --dealora-charges");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.outLines.size(), 33u);
    const std::vector<std::string> best = wordsOf(run.outLines[1]);
    const std::vector<std::string> pat{"2H", "7B", "9V", "JK", "4H", "0.00000000", "0.00000000"};
    EXPECT_TRUE(std::equal(pat.begin(), pat.end(), best.begin())) << run.outLines[1];
    // Deal with nothing held: a fresh hand less its bet. A fresh hand of Jack
    // or Better is worth 0.3436017928 on this table, as counted hand by hand
    // in the analysis tests (the trainer shows the same figure).
    const auto newDeal = std::find_if(run.outLines.begin(), run.outLines.end(),
                                      [](const std::string& line) { return line.rfind("-- -- -- -- --", 0) == 0; });
    ASSERT_NE(newDeal, run.outLines.end());
    const std::vector<std::string> words = wordsOf(*newDeal);
    ASSERT_GE(words.size(), 7u);
    EXPECT_EQ(words[5], "-0.65639821");
    EXPECT_EQ(words[6], "0.65639821");
}

TEST(Vpcalc, ReturnPrintsTheValueThenEveryPayingRow)
{
    const Outcome run = vpcalc("return jacks --pays=800,50,25,9,6,4,3,2,1");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.outLines.size(), 10u);
    EXPECT_EQ(run.outLines[0].substr(0, 10), "0.99543904");
    EXPECT_GE(run.outLines[0].size() - run.outLines[0].find('.') - 1, 8u);
    std::istringstream royal(run.outLines[1]);
    std::string a, b, pays, probability;
    royal >> a >> b >> pays >> probability;
    EXPECT_EQ(a + " " + b, "Royal Flush");
    EXPECT_EQ(pays, "800");
    EXPECT_EQ(probability.substr(0, 9), "0.0000247");
    EXPECT_EQ(run.outLines[9].rfind("Jacks or Better", 0), 0u);
}

// A run's history: every round in order, the mistakes alone costliest
// first, the newest run when no file is named, and files that are no
// history said so on one line.
class VpcalcHistory : public ::testing::Test {
protected:
    std::string folder;
    void SetUp() override
    {
        char path[] = "/tmp/vpcalc_history_XXXXXX";
        folder = mkdtemp(path);
        std::system(("mkdir -p '" + folder + "/dealora/history' '" + folder + "/gridora/history'").c_str());
    }
    void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }
    std::string write(const std::string& name, const std::string& text)
    {
        const std::string path = folder + "/dealora/history/" + name;
        std::ofstream(path) << text;
        return path;
    }
};

constexpr const char* Rounds =
    "dealora history,1\n"
    "round,time,variant,bet,dealt,held,drawn,hand,win,credit after,additional game,additional result,"
    "jack pot,best hold,best value,hold value,cost\n"
    "1,2026-12-14T02:30:05,jacks,2,AH KH 2V 7K KB,KH KB,QV KH 3B 9K KB,Jacks or Better,2,140,red-black,4,0,"
    "KH KB,1.5361,1.5361,0.0000\n"
    "2,2026-12-14T02:30:15,jacks,2,AH KH 2V 7K KB,AH,QV AH 3B 9K KB,,0,138,,0,0,KH KB,1.5361,0.9000,1.2722\n"
    "3,2026-12-14T02:30:25,jacks,1,2H 5B 9V JK QB,,2B 5K 8V 1H 3H,,0,137,,0,0,JK QB,0.4900,0.3500,0.1400\n"
    "4,2026-12-14T02:30:35,jacks,1,2H 5B 9V JK QB,JK,2B 5K 8V 1H 3H,,0,136,,0,0,,,,\n"
    "5,cut short by a crash\n";

TEST_F(VpcalcHistory, PrintsTheRunAndTheCostOfItsMistakes)
{
    const std::string file = write("run-20261214-023000.csv", Rounds);
    const Outcome whole = vpcalc("history " + file);
    ASSERT_EQ(whole.status, 0) << whole.err;
    ASSERT_EQ(whole.outLines.size(), 7u) << whole.out;   // file, header, 4 rounds, total
    EXPECT_EQ(wordsOf(whole.outLines[2])[0], "1");
    EXPECT_EQ(wordsOf(whole.outLines[5])[0], "4");
    EXPECT_EQ(whole.outLines.back(),
              "4 rounds, 2 mistakes costing 1.41 credits, 1 not analysed, 1 damaged line skipped");
    const Outcome mistakes = vpcalc("history --mistakes " + file);
    ASSERT_EQ(mistakes.status, 0) << mistakes.err;
    ASSERT_EQ(mistakes.outLines.size(), 5u) << mistakes.out;
    EXPECT_EQ(wordsOf(mistakes.outLines[2])[0], "2");   // 1.27 before 0.14
    EXPECT_EQ(wordsOf(mistakes.outLines[3])[0], "3");
}

TEST_F(VpcalcHistory, WithoutAFileReadsTheNewestRun)
{
    write("run-20261213-200000.csv", "dealora history,1\nheader\n");
    write("run-20261214-023000.csv", Rounds);
    const std::string command = "XDG_DATA_HOME='" + folder + "' '" + VPCALC_BINARY + "' history";
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    std::string out;
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(linesOf(out).front(), folder + "/dealora/history/run-20261214-023000.csv");
}

TEST_F(VpcalcHistory, WhatIsNoHistoryIsSaidOnOneLine)
{
    const std::string cases[] = {
        write("later.csv", "dealora history,9\nheader\n1,2,3\n"),
        write("other.csv", "gridora history,one\n"),
        write("later-grid.csv", "gridora history,2\nheader\n"),
        write("empty.csv", ""),
        folder + "/dealora/history/missing.csv",
        folder,   // a folder, not a file
    };
    for (const std::string& file : cases) {
        const Outcome run = vpcalc("history " + file);
        EXPECT_EQ(run.status, 1) << file;
        EXPECT_TRUE(run.out.empty()) << file;
        EXPECT_EQ(linesOf(run.err).size(), 1u) << file << ": " << run.err;
    }
    EXPECT_EQ(vpcalc("history a.csv b.csv").status, 2);
    EXPECT_EQ(vpcalc("history --all").status, 2);
}

// A twelve-lines run, named or the newest with --gridora: a line a round
// and the totals; it has no holds, so --mistakes is refused.
TEST_F(VpcalcHistory, ReadsATwelveLinesRunToo)
{
    const std::string grid =
        "gridora history,1\n"
        "round,time,bets,total bet,dealt,drawn,lines won,win,jacks bonus,four kind bonus,jack pot,credit after,"
        "additional game,additional result\n"
        "1,2026-12-14T02:30:05,1 1 1 1 1 0 0 0 0 0 0 0,5," + std::string(25 * 3 - 1, ' ') + "," +
        std::string(25 * 3 - 1, ' ') + ",3:Two Pair:2;7:Flush:10,12,0,0,0,107,coin,24\n";
    std::string dealt;
    for (int i = 0; i < 25; ++i)
        dealt += (i ? " " : "") + std::string(i % 2 ? "AH" : "--");
    std::string text = grid;
    for (std::size_t at; (at = text.find(std::string(25 * 3 - 1, ' '))) != std::string::npos;)
        text.replace(at, 25 * 3 - 1, dealt);
    const std::string path = folder + "/gridora/history/run-20261214-023000.csv";
    std::ofstream(path) << text;

    const Outcome run = vpcalc("history " + path);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.outLines.size(), 4u) << run.out;   // file, header, 1 round, total
    EXPECT_EQ(wordsOf(run.outLines[2])[0], "1");
    EXPECT_EQ(run.outLines.back(), "1 round, 5 credits bet, 12 won on the lines");
    EXPECT_EQ(vpcalc("history --mistakes " + path).status, 2);

    const std::string command = "XDG_DATA_HOME='" + folder + "' '" + VPCALC_BINARY + "' history --gridora";
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    std::string out;
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(linesOf(out).front(), path);
}

}  // namespace
