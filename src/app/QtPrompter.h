#pragma once
// The desktop side of the Prompter port: a message box, the system beep and questions through
// the alert dialog, each box a child of the asking window (AskingWindow). Texts arrive as
// UTF-8, as the port has them.

#include "core/Prompter.h"

#include <functional>
#include <string>
#include <utility>

class QtPrompter : public Prompter {
 public:
  // Who puts the bedding question to the user. The dialog lives above this layer, so the
  // program installs it at start-up; until then every bedding question is declined.
  using BeddingAsker =
      std::function<Bedding(const std::string& specimenName, const std::string& sourceFile)>;
  void setBeddingAsker(BeddingAsker asker) { beddingAsker_ = std::move(asker); }

  void message(const std::string& text) override;
  void beep() override;
  Answer ask(const std::string& text, const std::string& okCaption,
             const std::string& cancelCaption, const std::string& noCaption) override;
  // The installed bedding question, or a declined answer when none is installed.
  Bedding askBedding(const std::string& specimenName, const std::string& sourceFile) override;

 private:
  BeddingAsker beddingAsker_;
};
