// The README's list of what Vellacor does not do names every refusal a user meets, in the words
// the program shows.

#include "core/LabFileEdits.h"
#include "core/Site.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The section under the heading, up to the next heading of its level or the end.
std::string section(const std::string& text, const std::string& heading) {
  const std::size_t start = text.find("\n## " + heading + "\n");
  if (start == std::string::npos) return {};
  const std::size_t end = text.find("\n## ", start + 1);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The text with every run of blanks and line ends made one blank, as a reader sees it.
std::string asRead(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\r';
    if (!blank)
      out += c;
    else if (!out.empty() && out.back() != ' ')
      out += ' ';
  }
  return out;
}

TEST(WhatVellacorDoesNotDo, TheReadmeNamesEveryRefusalAUserMeets) {
  const fs::path readme = fs::path(VELLACOR_EXAMPLES_DIR).parent_path() / "README.md";
  // A caption may be wrapped over two lines of the list.
  const std::string list =
      asRead(section(testsupport::readFile(readme), "What Vellacor does not do"));
  ASSERT_FALSE(list.empty()) << readme;
  const struct {
    const char* rule;
    const char* shown;
  } cases[] = {
      {"a delimited text file opened as a site lists no specimens", "Delimited text (whole site)"},
      {"a delimited text file cannot be opened as one specimen", "Delimited text (one sample)"},
      {"a GIL specimen's edits cannot be saved", "GIL files cannot be written"},
  };
  for (const auto& c : cases) EXPECT_NE(list.find(c.shown), std::string::npos) << c.rule;
}

// The edits a laboratory's file cannot keep are refused aloud; the list quotes each refusal in
// the words of the message, for both kinds of file where both refuse.
TEST(WhatVellacorDoesNotDo, TheReadmeNamesTheEditsALaboratorysFileCannotKeep) {
  const fs::path readme = fs::path(VELLACOR_EXAMPLES_DIR).parent_path() / "README.md";
  const std::string list =
      asRead(section(testsupport::readFile(readme), "What Vellacor does not do"));
  ASSERT_FALSE(list.empty()) << readme;
  using LabFileEdits::Edit;
  const struct {
    const char* rule;
    std::vector<long long> siteTypes;
    Edit edit;
    const char* shown;
  } cases[] = {
      {"steps are not cut from APP and JRA specimens",
       {Site::kAPP, Site::kJRA},
       Edit::CutSteps,
       "Steps cannot be cut from a specimen of"},
      {"steps are not pasted into APP and JRA specimens",
       {Site::kAPP, Site::kJRA},
       Edit::PasteSteps,
       "Steps cannot be pasted into a specimen of"},
      {"a JRA specimen is recalculated only from its core measurements",
       {Site::kJRA},
       Edit::RecalculateFromGeographic,
       "can only be recalculated from its core measurements"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_NE(list.find(c.shown), std::string::npos);
    for (long long type : c.siteTypes)
      EXPECT_NE(LabFileEdits::refusal(type, c.edit).find(c.shown), std::string::npos) << type;
  }
}

}  // namespace
