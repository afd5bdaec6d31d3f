#pragma once
// A Prompter for tests: records the messages it is shown, counts its beeps and answers
// nothing else. Handed to the code under test (as part of an IoPorts for readers and writers);
// it installs itself nowhere.

#include "core/Prompter.h"

#include <string>
#include <vector>

class PrompterFake : public Prompter {
 public:
  PrompterFake() = default;
  PrompterFake(const PrompterFake&) = delete;
  PrompterFake& operator=(const PrompterFake&) = delete;

  std::vector<std::string> messages;
  int beeps = 0;

  void message(const std::string& text) override { messages.push_back(text); }
  void beep() override { ++beeps; }
  Answer ask(const std::string&, const std::string&, const std::string&,
             const std::string&) override {
    return Answer::Cancel;
  }
  Bedding askBedding(const std::string&, const std::string&) override { return {}; }
};
