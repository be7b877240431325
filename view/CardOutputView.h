#pragma once

#include "output/OutputView.h"

class CPlaketsView;

// The card view as its printing and export see it.
class CCardOutputView : public IOutputView
{
public:
    explicit CCardOutputView(CPlaketsView& view);

    CPlaketsDoc& Document() const override;
    std::unique_ptr<IJobProgress> ShowProgress(const QString& text, int maximum) override;
    void ShowStatusText(const QString& text) override;
    void RepaintCard() override;
    void RunCommand(int id) override;

private:
    CPlaketsView& view;
};
