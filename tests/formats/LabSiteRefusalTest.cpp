/*
 * Runs the APP, GIL and JRA site readers through one table and checks that each refuses an empty
 * path and a folder, with the exact message built from its kind, while showing nothing through the
 * prompter. The JRA reader takes an extra info-flag argument, so a lambda adapts it to the shared
 * signature by passing nullptr.
 */
#include "formats/AppSite.h"
#include "formats/GilSite.h"
#include "formats/JraSite.h"

#include "core/IoPorts.h"
#include "core/Site.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Reader =
    std::function<bool(Site&, const std::filesystem::path&, const IoPorts&, std::string*)>;

// kind is the wording each reader's messages use for its file, so the expected texts are built
// from it.
struct LabReader {
  const char* kind;
  Reader read;
};

// Every lab site reader refuses, before opening anything, a missing path and a folder given as
// its file, each with a message that names what was wanted.
TEST(LabSiteRefusal, NoFileAndFolderAreRefusedWithTheirMessages) {
  const LabReader readers[] = {
      {"APP file", AppSite::LoadAppSiteFromFile},
      {"GIL file", GilSite::LoadGILsiteFromFile},
      {"JRA file",
       [](Site& s, const std::filesystem::path& f, const IoPorts& p, std::string* e) {
         return JraSite::LoadJRAsiteFromFile(s, f, p, e, nullptr);
       }},
  };
  testsupport::TempDir dir;
  PrompterFake prompter;
  FileOpsFake ops;
  IoPorts ports{prompter, ops};
  for (const LabReader& reader : readers) {
    SCOPED_TRACE(reader.kind);
    Site site;
    std::string error;
    EXPECT_FALSE(reader.read(site, {}, ports, &error));
    EXPECT_EQ(error, std::string("No ") + reader.kind + " to read.");

    EXPECT_FALSE(reader.read(site, dir.path(), ports, &error));
    // The folder's path appears in quotes in the message, followed by why it was refused.
    EXPECT_EQ(error, std::string("Cannot read the ") + reader.kind + " \"" + dir.path().string() +
                         "\": it is a folder");
    // The prompter stays silent, so a refusal comes back only through the error text.
    EXPECT_TRUE(prompter.messages.empty());
  }
}

}  // namespace
