// Name patterns of the local file list and of the wildcard commands.

#include <gtest/gtest.h>

#include "ftp/engine/wildcard.h"

namespace keswin::ftp {
namespace {

TEST(PatternList, NormalisesEachPatternOfTheList) {
    struct Case {
        const char* text;
        const char* normal;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"*.c x", "*.C X.* "},
             {"*.txt", "*.TXT "},
             {".txt", "*.TXT "},
             {"readme.", "README.* "},
             {"ab*cd.e*f", "AB*CD.E*F "},
             {" *.c, *.h ,", "*.C *.H "},
             {"*", "*.* "},
             {"", ""},
         })
        EXPECT_EQ(NormalizePatternList(c.text), c.normal) << c.text;
}

TEST(PatternList, MatchesNamesWithoutRegardToCaseAndTakesTheLastDotAsTheExtension) {
    struct Case {
        const char* patterns;
        const char* name;
        bool matches;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"*.*", "README", true},
             {"*.*", "x.tar.gz", true},
             {"*.*", ".profile", true},
             {"*.txt", "NOTES.TXT", true},
             {"*.txt", "notes.txt.bak", false},
             {".txt *.log", "letter.doc", false},
             {".txt *.log", "server.LOG", true},
             {"*.gz", "x.tar.gz", true},
             {"*.tar", "x.tar.gz", false},
             {"x", "X", true},
             {"x", "x.c", true},
             {"x", "xy", false},
             {"file????.txt", "file.txt", true},
             {"file????.txt", "file12.txt", true},
             {"file?.txt", "file12.txt", false},
             {"a?c", "abc", true},
             {"*.*", "", false},
             {"Ä*.txt", "Äpfel.TXT", true},
             // What follows a star counts: a wildcard delete of "*tmp*" leaves other names alone.
             {"*tmp*", "my.tmp.file", true},
             {"*tmp*", "notes.txt", false},
             {"a*b.txt", "axxb.txt", true},
             {"a*b.txt", "axxc.txt", false},
         })
        EXPECT_EQ(MatchPatternList(NormalizePatternList(c.patterns), c.name), c.matches)
            << c.patterns << " / " << c.name;
}

}  // namespace
}  // namespace keswin::ftp
