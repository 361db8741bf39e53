// The worker's calls of its tab, carried from a real worker thread onto the GUI thread.
#include "guithreadpanel.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A tab as the GUI thread sees it: records each call with the thread it ran on.
class RecordingPanel : public StandardFilterRunPanel {
public:
    void enableDisableGenerateFiltersButton(bool enabled) override {
        record(enabled ? "button true" : "button false");
    }
    void setStatus(const QString& status) override { record("status " + status); }
    bool checkSelectedFilterType(FilterType type) override {
        record("check " + filterTypeName(type));
        return type == ticked;
    }

    QStringList calls;
    QList<QThread*> threads;
    FilterType ticked = FilterType::soft;

private:
    void record(const QString& call) {
        calls.append(call);
        threads.append(QThread::currentThread());
    }
};

// Runs the work on a new thread while the GUI thread goes on handling events.
void onWorkerThread(const std::function<void()>& work) {
    std::unique_ptr<QThread> worker(QThread::create(work));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
}

} // namespace

TEST(GuiThreadPanel, CallsFromAWorkerRunOnTheGuiThreadInOrder) {
    QObject tab;
    RecordingPanel panel;
    GuiThreadPanel forWorker(tab, panel);
    std::vector<bool> answers;
    QThread* workerThread = nullptr;
    onWorkerThread([&] {
        workerThread = QThread::currentThread();
        forWorker.enableDisableGenerateFiltersButton(false);
        forWorker.setStatus("Generating left channel soft 44100 filter");
        answers.push_back(forWorker.checkSelectedFilterType(FilterType::erb));
        answers.push_back(forWorker.checkSelectedFilterType(FilterType::soft));
        forWorker.setStatus("Finished generating filters");
        forWorker.enableDisableGenerateFiltersButton(true);
    });
    EXPECT_EQ(panel.calls,
              QStringList({"button false", "status Generating left channel soft 44100 filter",
                           "check erb", "check soft", "status Finished generating filters",
                           "button true"}));
    EXPECT_EQ(answers, std::vector<bool>({false, true}));
    for (QThread* thread : panel.threads) {
        EXPECT_EQ(thread, tab.thread());
        EXPECT_NE(thread, workerThread);
    }
}

TEST(GuiThreadPanel, ACallOnTheGuiThreadRunsAtOnce) {
    QObject tab;
    RecordingPanel panel;
    GuiThreadPanel forWorker(tab, panel);
    // No event loop runs here: a queued call would never be carried out.
    forWorker.setStatus("Parsing results to find center");
    EXPECT_TRUE(forWorker.checkSelectedFilterType(FilterType::soft));
    EXPECT_EQ(panel.calls, QStringList({"status Parsing results to find center", "check soft"}));
}

TEST(GuiThreadPanel, APanelWithoutFilterTypesIsNeverAsked) {
    QObject tab;
    RecordingPanel panel;
    GuiThreadPanel forWorker(tab, static_cast<FilterRunPanel&>(panel));
    bool answer = true;
    onWorkerThread([&] {
        answer = forWorker.checkSelectedFilterType(FilterType::soft);
        forWorker.setStatus("Generating right channel custom 44100 filter");
    });
    EXPECT_FALSE(answer);
    EXPECT_EQ(panel.calls, QStringList({"status Generating right channel custom 44100 filter"}));
}
