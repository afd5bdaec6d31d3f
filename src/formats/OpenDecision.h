#pragma once
// What a document file is, told from its name and the names of the other items of its folder,
// with the user's answers where the names do not tell: a site file, a fit file, a specimen of
// the lone site file beside it, a laboratory file that holds a whole site, or what the user
// names in the open-as dialog. Names only: nothing is read, and the caller carries the
// decision out. Letters are compared without regard to case; a name's end is its last
// characters, with or without a dot.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace OpenDecision {

// How a site window that is open already is treated: brought forward (Plain), or left as it
// is, hidden or not, when the site is opened for one of its specimens or one of its steps.
enum class Mode { Plain, Specimen, Step };

// The choices of the open-as dialog; Cancel when the user leaves it without one.
enum class Choice { Cancel, Means, Sample, SAM, App, JRA, TextSite };

// The full dialog offers every choice; the reduced one, for a file taken as a specimen of the
// lone site file beside it, only the means, sample and site-file choices.
enum class Form { Full, Reduced };

enum class Action {
  Nothing,    // no file, or the user cancelled
  Site,       // the site of siteFile, in mode, then the window of specimen when one is named
  FitList,    // a new fit list on the file
  MeansList,  // a new means list on the file
  AppSite,    // the file read as a site by the reader of its kind
  JraSite,
  TwoGSite,
  GilSite,
  TextSite,
  // "Sample File" where no site file was adopted: there is no site to open the specimen in.
  SampleWithoutSite,
};

struct Decision {
  Action action = Action::Nothing;
  // For Action::Site: the name, in the file's folder, of the site file (the file itself or
  // the adopted site file).
  std::string siteFile;
  // For Action::Site: the specimen to show in the site, or empty.
  std::string specimen;
  Mode mode = Mode::Plain;

  bool operator==(const Decision&) const = default;
};

// The user's answers, asked only when the names leave the choice open.
struct Questions {
  // May the lone site file of the folder, of this name, be used as the file's site?
  std::function<bool(const std::string& siteFile)> adopt;
  // The open-as dialog in the form.
  std::function<Choice(Form)> openAs;
};

// "OK to use '" + siteFile + "' as .SAM?": the question of adopt.
std::string adoptQuestion(std::string_view siteFile);

// What to open for the file of the name, whose folder holds the items of folderItems (its own
// name among them, in the folder's order). An empty name decides Nothing.
Decision decide(std::string_view name, const std::vector<std::string>& folderItems,
                const Questions& ask);

}  // namespace OpenDecision
