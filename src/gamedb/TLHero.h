#pragma once

#include <QString>
#include <QtGlobal>

// One row of tp_wzry_hero. A null QString is a column that was NULL or absent.
struct TLHero {
    qint32 Id = 0;
    QString name;
    QString icom_ossdata;
    QString icon_small_ossdata;
    QString icon_big_ossdata;
    QString herotype;
    QString life;
    QString attack;
    QString skill_effect;
    QString hard_degree;
    QString describes;
    QString base_equip_list;
    QString middle_equip_list;
    QString later_euip_list;
    QString suggest_reason;
    QString use_tips;
    QString against_tips;
    QString videoimg_ossdata;
    QString video_ossdata;
    QString price_diamond;
    QString price_gold;
    QString price_countout;
    QString price_text;
    QString bestpartner;
    QString conterhero;
    QString beconteredhero;
    QString nickname;
};
