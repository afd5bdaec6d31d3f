// The Qt side's holder of the program's ports: what it hands out before anything is installed,
// and the installed ports until they are removed.

#include "app/AppPorts.h"
#include "core/SeededRandom.h"
#include "support/FileOpsFake.h"
#include "support/ModifierKeysFake.h"
#include "support/PrompterFake.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Returns the next n draws of source, in order.
std::vector<double> draws(RandomSource& source, int n) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) v.push_back(source.next());
  return v;
}

TEST(RandomSourcePort, InstalledSourceAnswersUntilRemoved) {
  SeededRandom seeded(5), same(5);
  setRandomSource(&seeded);
  EXPECT_EQ(&theRandomSource(), &seeded);
  // Two sources with the same seed give the same sequence, so the installed source is the one
  // being drawn from.
  EXPECT_EQ(draws(theRandomSource(), 10), draws(same, 10));
  setRandomSource(nullptr);
  // Once it is removed, a fallback answers, and its draws lie strictly between 0 and 1.
  EXPECT_NE(&theRandomSource(), &seeded);
  double u = theRandomSource().next();
  EXPECT_GT(u, 0.0);
  EXPECT_LT(u, 1.0);
}

TEST(AppPorts, WithNothingInstalledTheUserIsNotAskedAndFilesHaveNoTrash) {
  Prompter& prompter = thePrompter();
  // With no prompter installed, ask answers Cancel, askBedding is not ok, and moveToTrash fails
  // with the error "no trash".
  EXPECT_EQ(prompter.ask("Really?", "OK", "Cancel", ""), Prompter::Answer::Cancel);
  EXPECT_FALSE(prompter.askBedding("S1", "SITE.JRA").ok);
  std::string error;
  EXPECT_FALSE(theFileOps().moveToTrash("/nothing/here", error));
  EXPECT_EQ(error, "no trash");
}

TEST(AppPorts, ReadersAndWritersGetTheInstalledPortsUntilTheyAreRemoved) {
  PrompterFake prompter;
  FileOpsFake fileOps;
  setPrompter(&prompter);
  setFileOps(&fileOps);
  // The IoPorts taken here refer to the objects installed at that moment, as the address checks
  // show.
  const IoPorts ports = theIoPorts();
  EXPECT_EQ(&ports.prompter, &prompter);
  EXPECT_EQ(&ports.fileOps, &fileOps);
  ports.prompter.message("hello");
  EXPECT_EQ(prompter.messages, std::vector<std::string>{"hello"});

  setPrompter(nullptr);
  setFileOps(nullptr);
  const IoPorts after = theIoPorts();
  EXPECT_NE(&after.prompter, &prompter);
  EXPECT_NE(&after.fileOps, &fileOps);
  // After removal, messages go to the fallback, so the fake still holds only its one message.
  after.prompter.message("unheard");
  EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST(ModifierKeysPort, InstalledKeysAnswerUntilRemovedThenTheKeyboardDoes) {
  ModifierKeysFake keys;
  keys.held = Qt::ControlModifier | Qt::ShiftModifier;
  setModifierKeys(&keys);
  EXPECT_EQ(&theModifierKeys(), &keys);
  EXPECT_EQ(theModifierKeys().now(), Qt::ControlModifier | Qt::ShiftModifier);
  // Read at each call, not kept from the first.
  keys.held = Qt::NoModifier;
  EXPECT_EQ(theModifierKeys().now(), Qt::NoModifier);
  setModifierKeys(nullptr);
  EXPECT_NE(&theModifierKeys(), &keys);
  // The fallback reads the real keyboard through KeyboardModifierKeys.
  EXPECT_NE(dynamic_cast<KeyboardModifierKeys*>(&theModifierKeys()), nullptr);
}

}  // namespace
