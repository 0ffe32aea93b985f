/*
 * Turns the news list into cards in the parents' area. The templates are loaded on first need,
 * then a dealer that lives for one pass walks the items in order and copies a card or a row under
 * the panel's list. The half-filled row carried between items is its only changing state, so short
 * items pair up even across a long one. Finished cards are initialised and handed to the panel,
 * which must be set beforehand or nothing happens.
 */
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/Core.h"
#include "menus/online/NewsManager.h"
#include "menus/parents/NewsUIController.h"
#include "menus/parents/NewsUIElement.h"

using namespace engine;

namespace PW {
namespace {

/// Deals out empty cards: a row for each long item, and half a row for each short one.
class CardDealer {
public:
    CardDealer(Transform* list, const Template& longCard, const Template& row)
        : m_list(list), m_longCard(longCard), m_row(row) {}

    /// Null when there is no card for such an item.
    NewsUIElement* CardFor(const NewsElement& item) {
        switch (item.info.panelType) {
            case NewsElement::NewsPanelType::longPanel:
                return Make<NewsUIElement>(m_longCard, item.code);
            case NewsElement::NewsPanelType::shortPanel:
                return m_halfEmptyRow ? FinishRow(item.code) : BeginRow(item.code);
        }
        return nullptr;
    }

private:
    template <class T>
    T* Make(const Template& original, std::string name) const {
        // Checked on the original, so a template without the component leaves no stray copy in the
        // list.
        if (!original.Root().Get<T>()) {
            Log::Error("The news template {} lacks its component", original.Root().Name());
            return nullptr;
        }
        SceneObject* copy = Instantiate(&original.Root(), {.parent = m_list});
        copy->SetName(std::move(name));
        return copy->Get<T>();
    }

    // The second half stays hidden until another short item comes, so an odd last item shows
    // alone.
    NewsUIElement* BeginRow(const std::string& code) {
        m_halfEmptyRow = Make<NewsUITwoElementsContainer>(m_row, "two_elements_" + code);
        if (!m_halfEmptyRow) return nullptr;
        SetActive(m_halfEmptyRow->firstElement, true);
        SetActive(m_halfEmptyRow->secondElement, false);
        return m_halfEmptyRow->firstElement;
    }

    NewsUIElement* FinishRow(const std::string& code) {
        // Emptied here so that a third short item begins a new row. Codes a and b give the name
        // "two_elements_a_b".
        const NewsUITwoElementsContainer& row = *std::exchange(m_halfEmptyRow, nullptr);
        row.GetObject().SetName(row.Name() + "_" + code);
        SetActive(row.secondElement, true);
        return row.secondElement;
    }

    Transform* m_list;
    const Template& m_longCard;
    const Template& m_row;
    NewsUITwoElementsContainer* m_halfEmptyRow = nullptr;
};

}  // namespace

void NewsManager::InstantiateNewsUIElements() {
    if (!newsUI) return;
    if (!m_longNewsTemplate) m_longNewsTemplate = Assets::Load<Template>(longNewsUIAddress);
    if (!m_twoNewsTemplate) m_twoNewsTemplate = Assets::Load<Template>(twoNewsUIAddress);
    if (!m_longNewsTemplate || !m_twoNewsTemplate) return Log::Error("COULD NOT FIND RESOURCES");

    CardDealer dealer(newsUI->newsParent, *m_longNewsTemplate, *m_twoNewsTemplate);
    bool hasVideo = false;
    for (const NewsElement& item : NewsList) {
        NewsUIElement* card = dealer.CardFor(item);
        if (!card) continue;
        // The exchange runs only for videos that got a card: text, video, video gives false, true,
        // false.
        card->isFirstElement = item.info.IsVideo() && !std::exchange(hasVideo, true);
        card->Init(item);
        newsUI->AddNewsUIElement(*card);
    }
}

}  // namespace PW
