#include <gtest/gtest.h>

#include "sources/source_file.h"

namespace {

// Every reader names the place of a problem in one of these forms.
TEST(SourcePlace, NamesTheFileAndTheLineOrTheRecord) {
    EXPECT_EQ(lineProblem("words.tsv", 2, "no tab"), "words.tsv line 2: no tab");
    EXPECT_EQ(recordPlace("x.idx", "record", 0), "x.idx: record 0");
    EXPECT_EQ(recordPlace("x.syn", "synonym", 49, "pen49"), "x.syn: synonym 49 (\"pen49\")");
    EXPECT_EQ(recordProblem("x.idx", "record", 7, "quill", "its data lies beyond the end"),
              "x.idx: record 7 (\"quill\"): its data lies beyond the end");
}

}  // namespace
