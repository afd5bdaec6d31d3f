// Every save of the system's files under the faults of a real disk: each file operation of the
// save failing in turn, no trash, a write stopping short (a full disk) and a folder that cannot
// take the file. The rule for all of them: a save that fails says why once, and the file on
// disk is byte for byte what it was; only a missing trash is no failure (the obsolete backup is
// deleted instead and the save done).

#include "core/FitList.h"
#include "core/IoPorts.h"
#include "core/MeansList.h"
#include "core/Sample.h"
#include "core/Site.h"
#include "core/VellPrefs.h"
#include "formats/AppFile.h"
#include "formats/CitFile.h"
#include "formats/JraFile.h"
#include "formats/LsqFile.h"
#include "formats/MeansFile.h"
#include "formats/PrefsFile.h"
#include "formats/SamFile.h"
#include "formats/TwoGBinaryFile.h"
#include "formats/TwoGFixtures.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <functional>
#include <map>
#include <set>

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

const fs::path kSeeds = fs::path(VELLACOR_FUZZ_DIR) / "seeds";
const fs::path kExample = fs::path(VELLACOR_EXAMPLES_DIR) / "redbeds";

// One save: writes the files it starts from into a folder and names the file it replaces;
// then reads that file, changes what it holds (round is 1, 2, ... so that each save writes
// something new) and saves it to `to` through the ports. False when the save fails, with the
// reason in error or shown through the prompter. kept: the name of the previous version that
// stays beside the saved file, from the saved file's name (none when nothing stays).
struct SaveCase {
  const char* name;
  std::function<fs::path(const fs::path& folder)> prepare;
  std::function<bool(const fs::path& from, const fs::path& to, int round, const IoPorts&,
                     std::string& error)>
      save;
  std::function<std::string(const std::string& fileName)> kept;
};

// A previous version kept under the file's name followed by this.
std::function<std::string(const std::string&)> followedBy(const std::string& suffix) {
  return [suffix](const std::string& fileName) { return fileName + suffix; };
}

fs::path copyIn(const fs::path& from, const fs::path& folder, const std::string& name) {
  writeFile(folder / name, readFile(from));
  return folder / name;
}

// Reading the file before the save goes through ports of its own: the faults are the save's.
struct Quiet {
  PrompterFake prompter;
  FileOpsFake fileOps;
  IoPorts io{prompter, fileOps};
};

class NoHost : public LsqFile::LoadHost {
 public:
  bool mySAMwindow() override { return true; }
  double StratLevelOf(const std::string&) override { return 0; }
  double latitude() override { return 45; }
  double longitude() override { return 10; }
  void progress(const std::string&) override {}
};

const std::vector<SaveCase>& saves() {
  static const std::vector<SaveCase> all = {
      {"CIT specimen",
       [](const fs::path& folder) { return copyIn(kExample / "RB01a", folder, "RB01a"); },
       [](const fs::path& from, const fs::path& to, int round, const IoPorts& ports,
          std::string& error) {
         Sample s;
         if (!CitFile::load(s, from, Quiet().io, &error)) return false;
         s.plateStr += static_cast<float>(round);
         return CitFile::saveCIT(s, to, ports, error);
       },
       followedBy("-old")},
      {"2G specimen",
       [](const fs::path& folder) {
         writeFile(folder / "S1.DAT", twog::smallFile(3));
         return folder / "S1.DAT";
       },
       [](const fs::path& from, const fs::path& to, int round, const IoPorts& ports,
          std::string& error) {
         Sample s;
         if (!TwoGBinaryFile::load2Gbinary(s, from, Quiet().io, &error)) return false;
         s.plateStr += static_cast<float>(round);
         return TwoGBinaryFile::save2G(s, to, ports, error);
       },
       followedBy("-old")},
      {"APP specimen",
       [](const fs::path& folder) {
         return copyIn(kSeeds / "app_specimen" / "three-specimens.APP", folder, "SITE.APP");
       },
       [](const fs::path& from, const fs::path& to, int round, const IoPorts& ports,
          std::string& error) {
         Sample s;
         if (!AppFile::loadAPP(s, from, "AB 12", Quiet().io, &error)) return false;
         s.plateStr += static_cast<float>(round);
         return AppFile::SaveAPP(s, to, ports, error);
       },
       followedBy("-old")},
      {"JRA specimen",
       [](const fs::path& folder) {
         // The reader's working copy is made before any save.
         copyIn(kSeeds / "jra_specimen" / "no-strike.JRA", folder, "scratch");
         return copyIn(kSeeds / "jra_specimen" / "no-strike.JRA", folder, "SITE.JRA");
       },
       [](const fs::path& from, const fs::path& to, int round, const IoPorts& ports,
          std::string& error) {
         Sample s;
         if (!JraFile::loadMultiJRA(s, from, "AB 1", Quiet().io, &error)) return false;
         s.plateStr += static_cast<float>(round);
         return JraFile::SaveJRA(s, to, ports, error);
       },
       followedBy("-old")},
      {"site file",
       [](const fs::path& folder) {
         for (const fs::directory_entry& e : fs::directory_iterator(kExample))
           copyIn(e.path(), folder, e.path().filename().string());
         return folder / "redbeds.SAM";
       },
       [](const fs::path& from, const fs::path& to, int round, const IoPorts& ports,
          std::string& error) {
         Site site;
         if (!SamFile::LoadSiteFromFile(site, from, Quiet().io, &error)) return false;
         site.SiteInfo += " " + std::to_string(round);
         site.isChanged = true;
         site.siteFolder = to.parent_path();
         site.SAMFile = to;
         return SamFile::WriteSAM(site, ports, error);
       },
       followedBy("-old")},
      {"fit file",
       [](const fs::path& folder) {
         return copyIn(kSeeds / "lsq_file" / "fits.LSQ", folder, "SITE.LSQ");
       },
       [](const fs::path& from, const fs::path& to, int round, const IoPorts& ports,
          std::string& error) {
         FitList list;
         NoHost host;
         const LsqFile::LoadResult read = LsqFile::LoadLSQFromFile(list, from, host, Quiet().io);
         if (!read.ok) {
           error = read.error;
           return false;
         }
         for (int k = 0; k < round && list.numLSQ() > 1; ++k) list.remove(1);
         return LsqFile::SaveFile(list, to, ports, error);
       },
       [](const std::string& fileName) { return LsqFile::backupName(fileName); }},
      {"means file",
       [](const fs::path& folder) {
         return copyIn(kSeeds / "means_file" / "two-means", folder, "Means 1");
       },
       [](const fs::path& from, const fs::path& to, int round, const IoPorts& ports,
          std::string& error) {
         MeansList list;
         if (!MeansFile::LoadFromFile(list, from, error)) return false;
         list.setSymbol(0, (round + 3) % MeansList::kSymbolCount);
         return MeansFile::saveFile(list, to, ports, error);
       },
       followedBy(".tmp")},
      {"preferences file",
       [](const fs::path& folder) {
         return copyIn(kSeeds / "prefs_file" / "some-keys", folder, PrefsFile::fileName);
       },
       [](const fs::path& from, const fs::path& to, int round, const IoPorts& ports, std::string&) {
         VellPrefs prefs;
         if (!PrefsFile::Load(prefs, from, Quiet().io)) return false;
         prefs.MADThreshold += round;
         return PrefsFile::Save(prefs, to.parent_path(), ports);
       },
       nullptr},
  };
  return all;
}

// Fails the operations that change the disk (copy, rename, link, remove, trash, create) whose
// numbers, counted from 1 in the order of the calls, are in the set, and remembers the kind of
// the last one failed.
class FailsAtCall : public FileOpsFake {
 public:
  FailsAtCall(std::set<int> failing, fs::path trash)
      : FileOpsFake(std::move(trash)), failing_(std::move(failing)) {}
  int count() const { return count_; }
  std::string failed;

  bool copyFile(const fs::path& f, const fs::path& t, std::string& e) override {
    return turn("copy", e) && FileOpsFake::copyFile(f, t, e);
  }
  bool renameFile(const fs::path& f, const fs::path& t, std::string& e) override {
    return turn("rename", e) && FileOpsFake::renameFile(f, t, e);
  }
  bool linkFile(const fs::path& f, const fs::path& t, std::string& e) override {
    return turn("link", e) && FileOpsFake::linkFile(f, t, e);
  }
  bool removeFile(const fs::path& p, std::string& e) override {
    return turn("remove", e) && FileOpsFake::removeFile(p, e);
  }
  bool moveToTrash(const fs::path& p, std::string& e) override {
    return turn("trash", e) && FileOpsFake::moveToTrash(p, e);
  }
  std::unique_ptr<TextWriter> createTextFile(const fs::path& p, std::string& e) override {
    if (!turn("create", e)) return nullptr;
    return FileOpsFake::createTextFile(p, e);
  }

 private:
  bool turn(const char* what, std::string& error) {
    if (!failing_.count(++count_)) return true;
    failed = what;
    error = "injected failure";
    return false;
  }
  std::set<int> failing_;
  int count_ = 0;
};

// The state a save starts from: the files prepared, then saved once already when `later`, so
// that the backups a save rotates exist.
struct Start {
  TempDir dir;
  fs::path file;
  std::string before;
  std::map<std::string, std::string> files;  // every file of the folder, by name
};

void prepare(const SaveCase& c, bool later, Start& s) {
  s.file = c.prepare(s.dir.path());
  if (later) {
    PrompterFake prompter;
    FileOpsFake ops(s.dir / "Trash");
    std::string error;
    ASSERT_TRUE(c.save(s.file, s.file, 1, {prompter, ops}, error)) << error;
  }
  s.before = readFile(s.file);
  for (const fs::directory_entry& e : fs::directory_iterator(s.dir.path()))
    if (e.is_regular_file()) s.files[e.path().filename().string()] = readFile(e.path());
}

// The start prepared, then the save with nothing going wrong.
void saveWithoutFaults(const SaveCase& c, bool later, Start& s) {
  prepare(c, later, s);
  PrompterFake prompter;
  FileOpsFake ops(s.dir / "Trash");
  std::string error;
  EXPECT_TRUE(c.save(s.file, s.file, 2, {prompter, ops}, error)) << error;
}

// What the save writes when nothing goes wrong.
std::string cleanResult(const SaveCase& c, bool later) {
  Start s;
  saveWithoutFaults(c, later, s);
  return readFile(s.file);
}

// The reason a failed save gave: its error text, or what it showed.
std::string reasonOf(const std::string& error, const PrompterFake& prompter) {
  std::string reason = error;
  for (const std::string& m : prompter.messages) reason += m;
  return reason;
}

TEST(SaveFaults, EachFileOperationFailingInTurn) {
  // A failed operation fails the save, which says why and leaves the file as it was; a failed
  // trash (no trash) or a disk without second names (link) has its fallback and the save is
  // done.
  for (const SaveCase& c : saves()) {
    for (bool later : {false, true}) {
      const std::string expected = cleanResult(c, later);
      for (int n = 1;; ++n) {
        SCOPED_TRACE(std::string(c.name) + (later ? ", later save" : ", first save") +
                     ", failing operation " + std::to_string(n));
        Start s;
        prepare(c, later, s);
        ASSERT_NE(s.before, expected) << "the save must change the file";
        PrompterFake prompter;
        FailsAtCall ops({n}, s.dir / "Trash");
        std::string error;
        const bool saved = c.save(s.file, s.file, 2, {prompter, ops}, error);
        ASSERT_TRUE(fs::is_regular_file(s.file));
        if (saved) {
          EXPECT_EQ(readFile(s.file), expected);
          if (!ops.failed.empty()) {
            EXPECT_TRUE(ops.failed == "trash" || ops.failed == "link")
                << "a save went on after its " << ops.failed << " failed";
          }
        } else {
          EXPECT_EQ(readFile(s.file), s.before);
          EXPECT_FALSE(reasonOf(error, prompter).empty()) << "a failure without a reason";
          EXPECT_LE(prompter.messages.size(), 1u) << "the reason shown more than once";
        }
        if (n > ops.count()) {
          EXPECT_TRUE(saved) << "the save without a fault";
          break;  // every operation of the save has had its turn to fail
        }
        ASSERT_LT(n, 40);
      }
    }
  }
}

TEST(SaveFaults, WithoutATrashTheObsoleteBackupIsDeletedAndTheSaveDone) {
  for (const SaveCase& c : saves()) {
    SCOPED_TRACE(c.name);
    const std::string expected = cleanResult(c, true);
    Start s;
    prepare(c, true, s);
    PrompterFake prompter;
    FileOpsFake ops;  // no trash
    std::string error;
    ASSERT_TRUE(c.save(s.file, s.file, 2, {prompter, ops}, error)) << reasonOf(error, prompter);
    EXPECT_EQ(readFile(s.file), expected);
    EXPECT_TRUE(prompter.messages.empty());
    // Whatever was to go to the trash is deleted instead: the name may be taken again by the
    // rotation, never with what it held.
    for (std::size_t k = 0; k < ops.calls.size(); ++k) {
      if (ops.calls[k].rfind("trash ", 0) != 0) continue;
      const std::string name = ops.calls[k].substr(6);
      ASSERT_LT(k + 1, ops.calls.size());
      EXPECT_EQ(ops.calls[k + 1], "remove " + name);
      if (fs::exists(s.dir / name)) {
        EXPECT_NE(readFile(s.dir / name), s.files[name]) << name;
      }
    }
  }
}

// Runs the save in a child process whose files cannot grow beyond `limit` bytes (a full disk):
// a write past it fails instead of raising SIGXFSZ. The child's exit code: 0 saved, 1 failed
// with a reason, 2 failed without one, 3 the reason shown more than once.
int saveOnAFullDisk(const SaveCase& c, const Start& s, rlim_t limit) {
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit r{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &r) != 0) _exit(4);
    PrompterFake prompter;
    FileOpsFake ops(s.dir / "Trash");
    std::string error;
    const bool saved = c.save(s.file, s.file, 2, {prompter, ops}, error);
    if (saved) _exit(0);
    if (prompter.messages.size() > 1) _exit(3);
    _exit(reasonOf(error, prompter).empty() ? 2 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(SaveFaults, AWriteStoppingShortFailsTheSaveAndKeepsTheFile) {
  for (const SaveCase& c : saves()) {
    for (bool later : {false, true}) {
      const rlim_t size = cleanResult(c, later).size();
      for (rlim_t limit : {rlim_t{0}, size - 1}) {
        SCOPED_TRACE(std::string(c.name) + (later ? ", later save" : ", first save") +
                     ", files limited to " + std::to_string(limit) + " bytes");
        Start s;
        prepare(c, later, s);
        EXPECT_EQ(saveOnAFullDisk(c, s, limit), 1);
        EXPECT_EQ(readFile(s.file), s.before);
      }
    }
  }
}

TEST(SaveFaults, AFolderThatCannotTakeTheFileFailsTheSave) {
  // Root writes into any folder, so a plain file stands where the folder should be.
  for (const SaveCase& c : saves()) {
    SCOPED_TRACE(c.name);
    Start s;
    prepare(c, false, s);
    writeFile(s.dir / "plain", "not a folder\n");
    PrompterFake prompter;
    FileOpsFake ops(s.dir / "Trash");
    std::string error;
    EXPECT_FALSE(c.save(s.file, s.dir / "plain" / s.file.filename(), 2, {prompter, ops}, error));
    EXPECT_FALSE(reasonOf(error, prompter).empty());
    EXPECT_LE(prompter.messages.size(), 1u);
    EXPECT_EQ(readFile(s.dir / "plain"), "not a folder\n");
    EXPECT_EQ(readFile(s.file), s.before);
  }
}

TEST(SaveFaults, ASaveLeavesOnlyTheFileAndItsPreviousVersion) {
  // A working file that stays beside the saved file after a save that succeeded is litter; the
  // previous version, where its writer keeps one, is no working file.
  for (const SaveCase& c : saves()) {
    for (bool later : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (later ? ", later save" : ", first save"));
      Start s;
      saveWithoutFaults(c, later, s);
      std::set<std::string> allowed;
      for (const auto& [name, content] : s.files) allowed.insert(name);
      if (c.kept) allowed.insert(c.kept(s.file.filename().string()));
      for (const fs::directory_entry& e : fs::directory_iterator(s.dir.path())) {
        if (e.is_regular_file()) {
          EXPECT_TRUE(allowed.count(e.path().filename().string())) << e.path().filename();
        }
      }
    }
  }
}

// Every file under the folder, by its path within it.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) out[fs::relative(e.path(), folder).string()] = readFile(e.path());
  return out;
}

TEST(SaveFaults, AFolderWhereTheFileGoesFailsTheSave) {
  // A folder is no previous version: it is neither renamed to a backup name nor trashed, and the
  // save fails, saying why, instead of writing the file beside it.
  for (const SaveCase& c : saves()) {
    SCOPED_TRACE(c.name);
    Start s;
    prepare(c, false, s);
    const fs::path to = s.dir / "other" / s.file.filename();
    fs::create_directories(to);
    writeFile(to / "inside", "kept\n");
    const std::map<std::string, std::string> before = filesUnder(s.dir.path());
    PrompterFake prompter;
    FileOpsFake ops(s.dir / "Trash");
    std::string error;
    EXPECT_FALSE(c.save(s.file, to, 2, {prompter, ops}, error));
    EXPECT_FALSE(reasonOf(error, prompter).empty()) << "a failure without a reason";
    EXPECT_LE(prompter.messages.size(), 1u);
    EXPECT_TRUE(fs::is_directory(to));
    EXPECT_EQ(filesUnder(s.dir.path()), before);
  }
}

// Where the previous version can be found after a failed save: its own path, or a file of the
// folder (the trash included) that the reason names. Empty when it is nowhere to be found.
std::string previousVersionAt(const Start& s, const std::string& reason) {
  if (fs::is_regular_file(s.file) && readFile(s.file) == s.before) return s.file.string();
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(s.dir.path()))
    if (e.is_regular_file() && readFile(e.path()) == s.before &&
        reason.find(e.path().filename().string()) != std::string::npos)
      return e.path().string();
  return {};
}

TEST(SaveFaults, TwoFileOperationsFailing) {
  for (const SaveCase& c : saves()) {
    for (bool later : {false, true}) {
      const std::string expected = cleanResult(c, later);
      int total = 0;
      {
        Start s;
        prepare(c, later, s);
        PrompterFake prompter;
        FailsAtCall ops({}, s.dir / "Trash");
        std::string error;
        ASSERT_TRUE(c.save(s.file, s.file, 2, {prompter, ops}, error));
        total = ops.count();
      }
      for (int n = 1; n <= total; ++n) {
        for (int m = n + 1; m <= total + 1; ++m) {
          SCOPED_TRACE(std::string(c.name) + (later ? ", later save" : ", first save") +
                       ", failing operations " + std::to_string(n) + " and " + std::to_string(m));
          Start s;
          prepare(c, later, s);
          PrompterFake prompter;
          FailsAtCall ops({n, m}, s.dir / "Trash");
          std::string error;
          const bool saved = c.save(s.file, s.file, 2, {prompter, ops}, error);
          if (saved) {
            EXPECT_EQ(readFile(s.file), expected);
          } else {
            EXPECT_NE(previousVersionAt(s, reasonOf(error, prompter)), "")
                << reasonOf(error, prompter);
          }
        }
      }
    }
  }
}

}  // namespace
