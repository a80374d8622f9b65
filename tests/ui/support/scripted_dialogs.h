// Dialogs that tests answer: every question is recorded, and the answers come from
// queues that the test fills beforehand. No window is ever shown. A question asked
// with an empty queue is answered as cancelled (file dialog, folder browser) or
// with No (message box).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/toolkit/dialogs.h"

namespace kestrune::testing {

class ScriptedDialogs : public Dialogs {
public:
    struct Message {
        std::string text;
        int style;
        std::string title;
    };

    // Answers, taken from the front.
    std::deque<std::optional<std::string>> fileAnswers;  // nothing = cancelled
    std::deque<std::string> folderAnswers;               // "" = cancelled
    std::deque<int> messageAnswers;

    // Questions, in the order they were asked.
    std::vector<FileDialogRequest> fileRequests;
    std::vector<std::string> folderPrompts;
    std::vector<Message> messages;

    // How many questions of any kind were asked.
    std::size_t QuestionCount() const;

    std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) override;
    std::string BrowseForFolder(std::string_view prompt) override;
    int ShowMessage(std::string_view text, int style, std::string_view title) override;
};

}  // namespace kestrune::testing
