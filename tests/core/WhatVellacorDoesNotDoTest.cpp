// The README's list of what Vellacor does not do names every refusal a user meets, in the words
// the program shows.

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The section under the heading, up to the next heading of its level or the end.
std::string section(const std::string& text, const std::string& heading) {
  const std::size_t start = text.find("\n## " + heading + "\n");
  if (start == std::string::npos) return {};
  const std::size_t end = text.find("\n## ", start + 1);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(WhatVellacorDoesNotDo, TheReadmeNamesEveryRefusalAUserMeets) {
  const fs::path readme = fs::path(VELLACOR_EXAMPLES_DIR).parent_path() / "README.md";
  const std::string list = section(testsupport::readFile(readme), "What Vellacor does not do");
  ASSERT_FALSE(list.empty()) << readme;
  const struct {
    const char* rule;
    const char* shown;
  } cases[] = {
      {"a GIL specimen's edits cannot be saved", "GIL files cannot be written"},
  };
  for (const auto& c : cases) EXPECT_NE(list.find(c.shown), std::string::npos) << c.rule;
}

}  // namespace
