/*
 * Checks for a navigation stack before allocating anything, so a null opener or one off any stack
 * creates nothing; otherwise copies the record's title, aid, pubdate and litpic into a new article
 * page and pushes it.
 */
#include "article/TLTitleGridArticle.h"

#include "article/TLContentViewController.h"
#include "kit/NavigationController.h"

TLContentViewController *openTitleGridArticle(kit::ViewController *from, const TLKorvashItem &item)
{
    kit::NavigationController *nav = from ? from->navigationController() : nullptr;
    if (!nav)
        return nullptr;
    auto *content = new TLContentViewController;
    content->m_title = item.title;
    content->m_aid = item.aid;
    content->m_time = item.pubdate;
    content->m_litpic = item.litpic;
    nav->push(content, true);
    return content;
}
