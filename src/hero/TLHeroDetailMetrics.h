#pragma once

// The hero detail's sizes by device: the header over the hero's picture and
// the rows and section heads of its tabs.
struct TLHeroDetailMetrics {
    // Header: the hero's title, name, and the type and price lines.
    double nicknameFont;
    double nameFont;
    double detailFont;
    // Tabs: the names of attribute and equipment rows, the skill's name and
    // text, the section heads.
    double rowTitleFont;
    double skillNameFont;
    double skillTextFont;
    double sectionFont;
    // The font the tabs measure their texts' heights in.
    double measureFont;

    static const TLHeroDetailMetrics &current();
};
