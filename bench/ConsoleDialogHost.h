// The dialog host of zyr-bench: messages go to the error output, file dialogs
// are refused and progress is silent, since nobody is there to answer.
#pragma once

#include "base/project/DialogHost.h"
#include "classlib/text/Utf8.h"

#include <iostream>
#include <memory>

class ConsoleDialogHost : public xw::DialogHost {
public:
    bool AskOpenFile(const xw::FileDialogRequest&, cl::ustring&) override { return false; }
    bool AskSaveFile(const xw::FileDialogRequest&, cl::ustring&) override { return false; }
    int ShowMessage(const cl::ustring& text, cl::TMsgDlgType, cl::TMsgDlgButtons) override {
        std::cerr << cl::Utf8Encode(text) << '\n';
        return cl::mrOk;
    }
    std::unique_ptr<xw::ProgressSession> BeginProgress(const cl::ustring&) override {
        class Silent : public xw::ProgressSession {
        public:
            void Close() override {}
        };
        return std::make_unique<Silent>();
    }
};
