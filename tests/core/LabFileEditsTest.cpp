/*
 * Checks LabFileEdits::refusal, which returns an empty message when an edit is allowed for a given
 * kind of site. Otherwise it returns a message naming the file kind and saying that the
 * laboratory's file keeps every measurement as measured. In these cases APP and JRA sites refuse
 * cutting and pasting steps, and only JRA refuses recalculating from either frame. The CIT, 2G and
 * GIL cases are all allowed.
 */
#include "core/LabFileEdits.h"

#include "core/Site.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using LabFileEdits::Edit;

// Which edits each kind of site refuses, and that a refusal says why: the laboratory's file
// keeps every measurement as it was measured.
TEST(LabFileEdits, WhatEachKindOfSiteRefuses) {
  struct Case {
    const char* rule;
    long long siteType;
    Edit edit;
    const char* file;  // the file the message names; nullptr: the edit is kept
  };
  const Case cases[] = {
      {"an APP file adds no line for a pasted step", Site::kAPP, Edit::PasteSteps, "APP"},
      {"an APP file removes no line for a cut step", Site::kAPP, Edit::CutSteps, "APP"},
      {"an APP file keeps the geographic and tilt-corrected directions it is given", Site::kAPP,
       Edit::RecalculateFromGeographic, nullptr},
      {"likewise from the tilt-corrected frame", Site::kAPP, Edit::RecalculateFromTiltCorrected,
       nullptr},
      {"a JRA file adds no line for a pasted step", Site::kJRA, Edit::PasteSteps, "JRA"},
      {"a JRA file removes no line for a cut step", Site::kJRA, Edit::CutSteps, "JRA"},
      {"a JRA file cannot hold new core directions", Site::kJRA, Edit::RecalculateFromGeographic,
       "JRA"},
      {"nor those from the tilt-corrected frame", Site::kJRA, Edit::RecalculateFromTiltCorrected,
       "JRA"},
      {"a CIT file is written whole", Site::kCIT, Edit::CutSteps, nullptr},
      {"so is a 2G file", Site::k2G, Edit::PasteSteps, nullptr},
      {"a 2G file holds new core directions", Site::k2G, Edit::RecalculateFromGeographic, nullptr},
      {"a GIL specimen is never written, so nothing is lost by an edit", Site::kGIL, Edit::CutSteps,
       nullptr},
  };
  // SCOPED_TRACE attaches the rule to every failure inside the loop, including failures in the
  // continue branch.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const std::string message = LabFileEdits::refusal(c.siteType, c.edit);
    if (!c.file) {
      // An allowed edit gives exactly the empty string, not just a message without the file name.
      EXPECT_EQ(message, "");
      continue;
    }
    // Only the file name and the fixed reason are checked, so the rest of the wording may change.
    EXPECT_NE(message.find(std::string(c.file) + " file"), std::string::npos) << message;
    EXPECT_NE(message.find("the laboratory's file keeps every measurement as measured"),
              std::string::npos)
        << message;
  }
}

}  // namespace
