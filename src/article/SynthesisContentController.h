#pragma once

#include "screen/TLBasicViewController.h"

#include <QJsonObject>
#include <QList>

namespace kit {
class ImageView;
class Label;
class ScrollView;
}  // namespace kit

// The detail of one item of the item database: its picture, names and
// every field of the database under five section headers.
class SynthesisContentController : public TLBasicViewController {
    Q_OBJECT
public:
    explicit SynthesisContentController(QObject *parent = nullptr);

    QString itemID() const { return m_itemID; }
    void setItemID(const QString &itemId) { m_itemID = itemId; }

    kit::ImageView *itemIconView = nullptr;
    kit::Label *itemNameLabel = nullptr;
    kit::Label *itemEngNameLabel = nullptr;
    kit::Label *itemIDLabel = nullptr;
    kit::Label *itemQualityLabel = nullptr;
    kit::Label *excavateLabel = nullptr;
    kit::Label *attackLabel = nullptr;
    kit::Label *fellLabel = nullptr;
    kit::Label *criticalLabel = nullptr;
    kit::Label *hammeringLabel = nullptr;
    kit::Label *speedLabel = nullptr;
    kit::Label *defenseLabel = nullptr;
    kit::Label *repelLabel = nullptr;
    kit::Label *mpTopLabel = nullptr;
    kit::Label *mpCostLabel = nullptr;
    kit::Label *moveSpeedLabel = nullptr;
    kit::Label *scopeLabel = nullptr;
    kit::Label *blueStarCostLabel = nullptr;
    kit::Label *damageLabel = nullptr;
    kit::Label *criticalBuffLabel = nullptr;
    kit::Label *speedBuffLabel = nullptr;
    kit::Label *waveSpeedLabel = nullptr;
    kit::Label *unknownAbilityLabel = nullptr;
    kit::Label *introduction = nullptr;
    kit::Label *synthesisMethod = nullptr;
    kit::Label *dropOutLabel = nullptr;
    kit::Label *NPCLabel = nullptr;
    kit::Label *buyTermLabel = nullptr;
    kit::Label *price = nullptr;

    // Heights in points: the rows of the field table and the five headers.
    double tableCellHeightConstraint = 0;
    double heightConstraint = 0;
    double detailHeightConstraint = 0;
    double attributeHeightConstraint = 0;
    double abilityHeightConstraint = 0;
    double NPCHeightConstraint = 0;

    kit::ScrollView *scrollView() const { return m_scrollView; }
    // The five section headers, top to bottom.
    const QList<kit::View *> &sectionHeaders() const { return m_headers; }

    void requestData();
    // Shows the reply's fields; "--" for each one missing or empty.
    void fillDataInTableWithDic(const QJsonObject &dic);

    // Which reply key each label shows; a null key is never filled.
    struct LabelKey {
        kit::Label *SynthesisContentController::*label;
        const char *key;
    };
    static const QList<LabelKey> &labelKeys();
    // The text shown for `key`: text as sent, a number's decimal text, or
    // "--" for a missing, empty or other value.
    static QString fieldText(const QJsonObject &dic, const char *key);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Row {
        kit::Label *label = nullptr;
        kit::Label *caption = nullptr;
        bool multiline = false;
    };
    struct Section {
        kit::View *header = nullptr;
        kit::Label *headerTitle = nullptr;
        double SynthesisContentController::*height = nullptr;
        QList<Row> rows;
    };
    kit::Label *makeValueLabel(bool multiline);
    kit::Label *makeCaption(const QString &text);

    QString m_itemID;
    kit::ScrollView *m_scrollView = nullptr;
    kit::View *m_card = nullptr;
    QList<Row> m_topRows;
    QList<Section> m_sections;
    QList<kit::View *> m_headers;
};
