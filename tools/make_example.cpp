// Writes the example site into a folder: make_example FOLDER.

#include "ExampleSite.h"
#include "core/FileOps.h"
#include "core/Prompter.h"

#include <iostream>

namespace {

// Says on the terminal whatever the writers would have told the user.
class TerminalPrompter : public Prompter {
 public:
  int messages = 0;
  void message(const std::string& text) override {
    ++messages;
    std::cerr << text << "\n";
  }
  void beep() override {}
  Answer ask(const std::string& text, const std::string&, const std::string&,
             const std::string&) override {
    message(text);
    return Answer::Cancel;
  }
  Bedding askBedding(const std::string& name, const std::string&) override {
    message("No bedding for " + name);
    return {};
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_example FOLDER\n";
    return 2;
  }
  TerminalPrompter prompter;
  FileOps fileOps;
  std::string error;
  const bool written = ExampleSite::write(argv[1], IoPorts{prompter, fileOps}, error);
  if (!written) {
    std::cerr << error << "\n";
    return 1;
  }
  // The example is read without a word to the user: anything said here is a fault.
  return prompter.messages == 0 ? 0 : 1;
}
