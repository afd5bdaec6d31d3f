#pragma once
// The desktop side of the Prompter port: a message box, the system beep and questions through
// the alert dialog. Texts arrive as Latin-1 bytes.

#include "core/Prompter.h"

class QtPrompter : public Prompter {
 public:
  void message(const std::string& text) override;
  void beep() override;
  Answer ask(const std::string& text, const std::string& okCaption,
             const std::string& cancelCaption, const std::string& noCaption) override;
  // The bedding dialog is not there yet: every bedding question is declined.
  Bedding askBedding(const std::string& specimenName, const std::string& sourceFile) override;
};
