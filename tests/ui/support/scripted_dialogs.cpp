#include "tests/ui/support/scripted_dialogs.h"

namespace kestrune::testing {

namespace {

template <class Answer>
Answer TakeFront(std::deque<Answer>& answers, Answer whenEmpty) {
    if (answers.empty()) {
        return whenEmpty;
    }
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

std::size_t ScriptedDialogs::QuestionCount() const {
    return fileRequests.size() + folderPrompts.size() + messages.size();
}

std::optional<std::string> ScriptedDialogs::ShowFileDialog(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    return TakeFront(fileAnswers, std::optional<std::string>());
}

std::string ScriptedDialogs::BrowseForFolder(std::string_view prompt) {
    folderPrompts.emplace_back(prompt);
    return TakeFront(folderAnswers, std::string());
}

int ScriptedDialogs::ShowMessage(std::string_view text, int style, std::string_view title) {
    messages.push_back({std::string(text), style, std::string(title)});
    return TakeFront(messageAnswers, kNoButton);
}

}  // namespace kestrune::testing
