/*
 * Turns a file name and the names in its folder into a Decision through a fixed order of tests:
 * the site and fit suffixes first, then the offer of a lone site file in the folder, then the
 * laboratory suffixes, and last the full open-as dialog. Each question in Questions is asked only
 * when it is set; an unset one counts as declining or cancelling. adopted and chosen map a dialog
 * answer to an action; after an adoption, the sample answer opens the specimen in the adopted
 * site.
 */
#include "formats/OpenDecision.h"

#include "formats/SiteNames.h"

namespace OpenDecision {

namespace {

using SiteNames::endsWithText;

Decision site(std::string siteFile, std::string specimen, Mode mode) {
  return Decision{Action::Site, std::move(siteFile), std::move(specimen), mode};
}

Decision only(Action action) {
  return Decision{action, {}, {}, Mode::Plain};
}

// The file taken as a specimen of the adopted site file.
Decision adopted(std::string_view name, const std::string& siteFile, const Questions& ask) {
  // A step file needs no window of its own: its site is enough.
  if (endsWithText(name, "STEP")) return site(siteFile, {}, Mode::Step);
  // An unset dialog counts as Cancel and ends in Nothing.
  const Choice choice = ask.openAs ? ask.openAs(Form::Reduced) : Choice::Cancel;
  switch (choice) {
    case Choice::Means:
      return only(Action::MeansList);
    case Choice::Sample:
      return site(siteFile, std::string(name), Mode::Specimen);
    case Choice::SAM:
      // The site-file answer reads the file itself as the site file, not the adopted one.
      return site(std::string(name), {}, Mode::Plain);
    default:
      // The reduced dialog offers nothing else.
      return only(Action::Nothing);
  }
}

Decision chosen(std::string_view name, Choice choice) {
  switch (choice) {
    case Choice::Cancel:
      return only(Action::Nothing);
    case Choice::Means:
      return only(Action::MeansList);
    case Choice::Sample:
      return only(Action::SampleWithoutSite);
    case Choice::SAM:
      return site(std::string(name), {}, Mode::Plain);
    case Choice::App:
      return only(Action::AppSite);
    case Choice::JRA:
      return only(Action::JraSite);
    case Choice::TextSite:
      return only(Action::TextSite);
  }
  // Reached only by a Choice value outside the listed ones.
  return only(Action::Nothing);
}

}  // namespace

std::string adoptQuestion(std::string_view siteFile) {
  return "OK to use '" + std::string(siteFile) + "' as .SAM?";
}

Decision decide(std::string_view name, const std::vector<std::string>& folderItems,
                const Questions& ask) {
  if (name.empty()) return only(Action::Nothing);
  // Tested before the folder's site files are offered, so a site file, which is among its own
  // folder's items, is never offered one.
  if (endsWithText(name, ".SAM")) return site(std::string(name), {}, Mode::Plain);
  if (endsWithText(name, ".LSQ")) return only(Action::FitList);

  std::vector<const std::string*> candidates;
  // Two or more site files in the folder make no offer, and the name's suffix decides instead.
  for (const std::string& item : folderItems)
    if (endsWithText(item, ".SAM")) candidates.push_back(&item);
  // Only a lone site file is offered; declining it leaves the file to its name.
  if (candidates.size() == 1 && ask.adopt && ask.adopt(*candidates.front()))
    return adopted(name, *candidates.front(), ask);

  if (endsWithText(name, "APP")) return only(Action::AppSite);
  if (endsWithText(name, "JRA")) return only(Action::JraSite);
  if (endsWithText(name, "DAT")) return only(Action::TwoGSite);
  if (endsWithText(name, "GIL")) return only(Action::GilSite);
  return chosen(name, ask.openAs ? ask.openAs(Form::Full) : Choice::Cancel);
}

}  // namespace OpenDecision
