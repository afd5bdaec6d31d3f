// What a document file is opened as, from its name, its folder's item names and the user's
// answers: each case names the rule it checks, the questions it expects and the decision.

#include "formats/OpenDecision.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace OpenDecision;

namespace {

// Gives each Action's enumerator name for the failure text of PrintTo; a value outside the listed
// enumerators falls past the switch to "?".
const char* actionName(Action a) {
  switch (a) {
    case Action::Nothing:
      return "Nothing";
    case Action::Site:
      return "Site";
    case Action::FitList:
      return "FitList";
    case Action::MeansList:
      return "MeansList";
    case Action::AppSite:
      return "AppSite";
    case Action::JraSite:
      return "JraSite";
    case Action::TwoGSite:
      return "TwoGSite";
    case Action::GilSite:
      return "GilSite";
    case Action::TextSite:
      return "TextSite";
    case Action::SampleWithoutSite:
      return "SampleWithoutSite";
  }
  return "?";
}

}  // namespace

namespace OpenDecision {
// Declared in the namespace of Decision so that googletest finds it by argument-dependent lookup,
// and a failed EXPECT_EQ prints the action, site file, specimen and the mode as its integer.
void PrintTo(const Decision& d, std::ostream* os) {
  *os << actionName(d.action) << " site '" << d.siteFile << "' specimen '" << d.specimen
      << "' mode " << int(d.mode);
}
}  // namespace OpenDecision

namespace {

// Builds an expected Site decision whose specimen and mode default to empty and Plain, so
// siteOf("abc.sam") is {Site, "abc.sam", "", Plain}; the specimen and STEP rows pass all three.
Decision siteOf(std::string file, std::string specimen = {}, Mode mode = Mode::Plain) {
  return Decision{Action::Site, std::move(file), std::move(specimen), mode};
}

// Builds an expected decision that carries only an action, with no site file or specimen and
// Mode::Plain, which is the form every row not expecting Site uses.
Decision just(Action a) {
  return Decision{a, {}, {}, Mode::Plain};
}

// The answers of one case and what was asked.
struct Script {
  bool adopt = false;                  // the answer to the question, when it comes
  std::vector<Choice> choices;         // the dialog's answers, one per showing
  std::vector<std::string> questions;  // asked
  std::vector<Form> forms;             // dialogs shown

  // Both callbacks capture this Script, so it must outlive the call to decide: the first records
  // the adoption question for the offered site file and answers adopt, and the second records each
  // form shown and answers from choices in showing order.
  Questions questionsFor() {
    return Questions{[this](const std::string& siteFile) {
                       questions.push_back(adoptQuestion(siteFile));
                       return adopt;
                     },
                     [this](Form form) {
                       forms.push_back(form);
                       // The first showing answers choices[0] and the second choices[1]; a showing
                       // past the end of choices answers Cancel, which is why rows with no
                       // choices, such as the two-site STEP row, still end in Nothing after a full
                       // dialog.
                       const std::size_t i = forms.size() - 1;
                       return i < choices.size() ? choices[i] : Choice::Cancel;
                     }};
  }
};

// One table row: questions and forms are the exact sequences the callbacks must record, so an
// empty list means nothing may be asked or shown for that row.
struct Case {
  const char* rule;
  std::string name;
  std::vector<std::string> items;  // the folder's other items
  bool adopt;
  std::vector<Choice> choices;
  Decision expected;
  std::vector<std::string> questions;
  std::vector<Form> forms;
};

// The question expected whenever bl9-1.sam is the only site candidate, as it is in kLoneSite.
const std::string kAsk = "OK to use 'bl9-1.sam' as .SAM?";
// Holds one name ending in .sam, case ignored, so rows using it have a lone site candidate to
// offer; the .LSQ and plain names are never the one offered.
const std::vector<std::string> kLoneSite = {"BL9002-1", "bl9-1.sam", "bl9-1.LSQ"};
// Two names ending in .SAM, in different letter cases, give more than one candidate; every row
// using this list expects no question.
const std::vector<std::string> kTwoSites = {"a.SAM", "b.sam", "R1.APP"};

std::vector<Case> cases() {
  const auto F = Form::Full;
  const auto R = Form::Reduced;
  // A row with an empty forms list checks that the name or the adoption alone decided; for
  // example, a declined R1.APP goes straight to AppSite.
  return {
      {"no file opens nothing", "", kLoneSite, true, {}, just(Action::Nothing), {}, {}},
      {"a .SAM name is a site file, case ignored, asked nothing",
       "abc.sam",
       kLoneSite,
       true,
       {},
       siteOf("abc.sam"),
       {},
       {}},
      {"a .LSQ name is a fit list, case ignored, asked nothing",
       "abc.lsq",
       kLoneSite,
       true,
       {},
       just(Action::FitList),
       {},
       {}},
      {"SAM without its dot is no site file",
       "xSAM",
       {},
       false,
       {Choice::Cancel},
       just(Action::Nothing),
       {},
       {F}},
      {"a lone site file is offered; its specimen opens in it",
       "BL9001-1",
       kLoneSite,
       true,
       {Choice::Sample},
       siteOf("bl9-1.sam", "BL9001-1", Mode::Specimen),
       {kAsk},
       {R}},
      {"adopted: the means choice reads the file as means",
       "BL9001-1",
       kLoneSite,
       true,
       {Choice::Means},
       just(Action::MeansList),
       {kAsk},
       {R}},
      {"adopted: the site-file choice reads the file itself as a site",
       "BL9001-1",
       kLoneSite,
       true,
       {Choice::SAM},
       siteOf("BL9001-1"),
       {kAsk},
       {R}},
      {"adopted: Cancel in the reduced dialog opens nothing",
       "BL9001-1",
       kLoneSite,
       true,
       {Choice::Cancel},
       just(Action::Nothing),
       {kAsk},
       {R}},
      {"adopted: the reduced dialog answers only its three choices",
       "BL9001-1",
       kLoneSite,
       true,
       {Choice::App},
       just(Action::Nothing),
       {kAsk},
       {R}},
      {"declined: the full dialog follows for a name it cannot place",
       "BL9001-1",
       kLoneSite,
       false,
       {Choice::Cancel},
       just(Action::Nothing),
       {kAsk},
       {F}},
      {"declined: the sample choice has no site to open in",
       "BL9001-1",
       kLoneSite,
       false,
       {Choice::Sample},
       just(Action::SampleWithoutSite),
       {kAsk},
       {F}},
      {"declined: the site-file choice reads the file itself",
       "BL9001-1",
       kLoneSite,
       false,
       {Choice::SAM},
       siteOf("BL9001-1"),
       {kAsk},
       {F}},
      {"full dialog: APP File", "x", {}, false, {Choice::App}, just(Action::AppSite), {}, {F}},
      {"full dialog: JRA File", "x", {}, false, {Choice::JRA}, just(Action::JraSite), {}, {F}},
      {"full dialog: Delimited text (whole site)",
       "x.csv",
       {},
       false,
       {Choice::TextSite},
       just(Action::TextSite),
       {},
       {F}},
      {"full dialog: Means File",
       "x.txt",
       {},
       false,
       {Choice::Means},
       just(Action::MeansList),
       {},
       {F}},
      {"a laboratory file beside a lone site file is asked about first; OK gives the reduced "
       "dialog",
       "R1.APP",
       kLoneSite,
       true,
       {Choice::Sample},
       siteOf("bl9-1.sam", "R1.APP", Mode::Specimen),
       {kAsk},
       {R}},
      {"declined: the laboratory file goes by its end",
       "R1.APP",
       kLoneSite,
       false,
       {},
       just(Action::AppSite),
       {kAsk},
       {}},
      {"adopted: a name ending in STEP opens the site alone",
       "A1.STEP",
       kLoneSite,
       true,
       {},
       siteOf("bl9-1.sam", "", Mode::Step),
       {kAsk},
       {}},
      {"adopted: STEP needs no dot, case ignored",
       "A1step",
       kLoneSite,
       true,
       {},
       siteOf("bl9-1.sam", "", Mode::Step),
       {kAsk},
       {}},
      {"declined: a STEP name is not placed by its name",
       "A1.STEP",
       kLoneSite,
       false,
       {Choice::Cancel},
       just(Action::Nothing),
       {kAsk},
       {F}},
      {"two site files: no question, the name decides",
       "R1.APP",
       kTwoSites,
       true,
       {},
       just(Action::AppSite),
       {},
       {}},
      {"two site files: no question, the full dialog",
       "A1.STEP",
       kTwoSites,
       true,
       {},
       just(Action::Nothing),
       {},
       {F}},
      {"a folder named .SAM is a site candidate like a file",
       "R1.JRA",
       {"sub.SAM"},
       false,
       {},
       just(Action::JraSite),
       {"OK to use 'sub.SAM' as .SAM?"},
       {}},
      {"names end in APP without a dot", "siteAPP", {}, false, {}, just(Action::AppSite), {}, {}},
      {"x.app is APP, case ignored", "x.app", {}, false, {}, just(Action::AppSite), {}, {}},
      {"data.DAT is a 2G folder",
       "data.DAT",
       {"data.DAT", "more.dat"},
       false,
       {},
       just(Action::TwoGSite),
       {},
       {}},
      {"x.jra is JRA", "x.jra", {}, false, {}, just(Action::JraSite), {}, {}},
      {"x.Gil is GIL", "x.Gil", {}, false, {}, just(Action::GilSite), {}, {}},
      {"a name of two characters goes to the dialog",
       "AP",
       {},
       false,
       {Choice::Cancel},
       just(Action::Nothing),
       {},
       {F}},
      {"a trailing blank hides the extension",
       "x.APP ",
       {},
       false,
       {Choice::Cancel},
       just(Action::Nothing),
       {},
       {F}},
  };
}

// A fresh Script for each row keeps recorded questions, forms and used choices from carrying over
// from the row before.
TEST(OpenDecisionTest, DecidesByTheNamesAndTheAnswersInTheirOrder) {
  for (const Case& c : cases()) {
    Script script;
    script.adopt = c.adopt;
    script.choices = c.choices;
    std::vector<std::string> items = c.items;
    // The opened file is itself one of its folder's items, so its name joins the list; the empty
    // name of the first row adds nothing.
    if (!c.name.empty()) items.push_back(c.name);
    const Decision d = decide(c.name, items, script.questionsFor());
    // All rows run in one test, so the rule text is what names a failing row in the output.
    EXPECT_EQ(d, c.expected) << c.rule;
    EXPECT_EQ(script.questions, c.questions) << c.rule;
    EXPECT_EQ(script.forms, c.forms) << c.rule;
  }
}

TEST(OpenDecisionTest, WithoutAnyoneToAskTheUnplacedFileOpensNothing) {
  // Questions that are not given answer as Cancel does.
  EXPECT_EQ(decide("BL9001-1", kLoneSite, Questions{}), just(Action::Nothing));
  // With no callbacks the question counts as declined, so R1.APP falls back to its ending, as in
  // the declined row of the table.
  EXPECT_EQ(decide("R1.APP", kLoneSite, Questions{}), just(Action::AppSite));
}

// A million-character name and a seven-byte name with an embedded zero byte must be decided like
// ordinary names; one Script serves all three calls, so its question count sums them.
TEST(OpenDecisionTest, HostileNamesDecideWithoutFault) {
  const std::string longName(1000000, 'A');
  // The explicit length keeps the bytes after the leading zero byte, which construction from a
  // plain C string would cut off.
  const std::string binary("\x00\xff\x01.SAM", 7);
  Script script;
  // Both .SAM names are site files by their own ending, so these two calls ask nothing, even with
  // an empty folder.
  EXPECT_EQ(decide(longName + ".SAM", {}, script.questionsFor()), siteOf(longName + ".SAM"));
  EXPECT_EQ(decide(binary, {}, script.questionsFor()), siteOf(binary));
  // The folder holds one site candidate, so this call asks once; adopt is false and choices are
  // empty, so the full dialog answers Cancel and nothing opens.
  EXPECT_EQ(decide(longName, {longName, longName + ".sam"}, script.questionsFor()),
            just(Action::Nothing));
  // One question in total confirms that the first two calls asked none.
  EXPECT_EQ(script.questions.size(), 1u);
}

}  // namespace
