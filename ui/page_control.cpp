/*
 * Tab sheets belong to a page control, which keeps its pages in the order they were added and at
 * most one active page. A sheet shows only while it is visible and active. Hiding the active
 * page's tab passes the active page to a neighbour. The tab height decides where the sheets lie,
 * and every layout gives all sheets the same box.
 */
#include "ui/page_control.h"

#include <algorithm>

#include "ui/mul_div.h"

namespace ui {

// The parent is taken to be a PageControl, which adopt arranges for every sheet.
PageControl* TabSheet::pageControl() const { return static_cast<PageControl*>(parent()); }

int TabSheet::pageIndex() const {
    const auto& pages = pageControl()->pages();
    // A sheet missing from the list gets the list's size.
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TabSheet::setTabVisible(bool visible) {
    if (visible == m_tabVisible) return;
    m_tabVisible = visible;
    pageControl()->tabShownOrHidden(this);
}

bool TabSheet::selfShown() const {
    return visible() && pageControl()->activePage() == this;
}

void PageControl::addPage(TabSheet* page) {
    // Only the first page whose tab shows becomes active on adding; later pages leave the active
    // page as it is.
    m_pages.push_back(page);
    layoutPages();
    if (!m_active && page->tabVisible()) m_active = page;
    changed(Change::State);
}

void PageControl::setActivePage(TabSheet* page) {
    // A page with a hidden tab cannot become active, but null clears the active page.
    if (page && !page->tabVisible()) return;
    if (page == m_active) return;
    TabSheet* was = m_active;
    m_active = page;
    changed(Change::State);
    // Both the old and the new page are told, so one window hides and the other shows.
    if (was) was->changed(Change::Visible);
    if (page) page->changed(Change::Visible);
}

std::vector<TabSheet*> PageControl::visibleTabs() const {
    std::vector<TabSheet*> tabs;
    for (TabSheet* p : m_pages) {
        if (p->tabVisible()) tabs.push_back(p);
    }
    return tabs;
}

void PageControl::tabShownOrHidden(TabSheet* page) {
    changed(Change::State);
    if (page->tabVisible()) {
        // A shown tab becomes active only when no page is active.
        if (!m_active) setActivePage(page);
        return;
    }
    if (page != m_active) return;
    // The hidden tab's page gives way to the next shown tab, else the one before it.
    std::size_t at = static_cast<std::size_t>(page->pageIndex());
    TabSheet* next = nullptr;
    for (std::size_t i = at + 1; i < m_pages.size() && !next; ++i) {
        if (m_pages[i]->tabVisible()) next = m_pages[i];
    }
    for (std::size_t i = at; i-- > 0 && !next;) {
        if (m_pages[i]->tabVisible()) next = m_pages[i];
    }
    // Clearing first means setActivePage neither notifies the hidden page a second time nor
    // returns early when no other tab is left.
    m_active = nullptr;
    page->changed(Change::Visible);
    setActivePage(next);
}

void PageControl::setTabWidth(int width) {
    if (width == m_tabWidth) return;
    m_tabWidth = width;
    // Tab width changes only the tab strip; the sheets lie below the tab height, not beside the
    // tabs.
    changed(Change::Style);
}

void PageControl::setTabHeight(int height) {
    if (height == m_tabHeight) return;
    m_tabHeight = height;
    changed(Change::Style);
    layoutPages();
}

bool PageControl::selectTab(TabSheet* page) {
    if (!acceptsInput() || !page || page->parent() != this || !page->tabVisible()) {
        // A refused selection still reports a state change, so the window's tab selection is reset
        // to the model's.
        changed(Change::State);
        return false;
    }
    setActivePage(page);
    return true;
}

void PageControl::scale(int num, int den) {
    // The base class scales the control's own box first, so the sheet layout uses the new size.
    Control::scale(num, den);
    m_tabWidth = mulDiv(m_tabWidth, num, den);
    m_tabHeight = mulDiv(m_tabHeight, num, den);
    changed(Change::Style);
    layoutPages();
}

void PageControl::layoutPages() {
    // The sheets fill the body below the tabs, inside the control's frame.
    for (TabSheet* p : m_pages) {
        // For example, a 200 by 150 control with a tab height of 20 places every sheet at 4, 26
        // with a size of 192 by 120.
        p->setBounds(4, m_tabHeight + 6, std::max(0, width() - 8),
                     std::max(0, height() - m_tabHeight - 10));
    }
}

}  // namespace ui
