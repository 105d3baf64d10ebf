#pragma once

#include "Engine/Node.h"

/// A row of dots of which one is lit: the page of a list that is in view. Pages count from 1.
class UxPageNotificationRadio : public engine::ColorLayer
{
public:
    static auto create(int pages) { return engine::create<UxPageNotificationRadio>(pages); }
    explicit UxPageNotificationRadio(int pages) : m_pages(pages) {}
    bool init() override;

    /// Keeps the index within the pages.
    virtual void setPageIndex(unsigned index);
    virtual unsigned getPageIndex() const { return m_pageIndex; }
    int getMaxPages() const { return m_pages; }

private:
    engine::Vec2 dotPosition(unsigned page) const;

    engine::Node* m_currentDot = nullptr;
    int m_pages;
    unsigned m_pageIndex = 1;
    engine::Size m_dotSize;
};
