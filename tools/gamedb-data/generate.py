#!/usr/bin/env python3
"""Writes resources/gamedb/wzry.sql from the fact tables beside this script.

Facts (heroes, skill names, ratings, items) come from the public copies named in
resources/gamedb/SOURCES.md; texts.tsv holds what we write ourselves. Builds,
build reasons and hero relations are derived here from role and build kind, so
a reason only ever names items its hero's lists show.

Usage: generate.py [OUT_SQL]   (default: resources/gamedb/wzry.sql)
The output depends only on the tables, so running it twice gives the same file.
"""
import itertools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# The official list codes supports 6; the app's hero type id for 辅助 is 7.
TYPE_IDS = {'1': '1', '2': '2', '3': '3', '4': '4', '5': '5', '6': '7'}
TYPE_NAMES = [(1, '战士'), (2, '法师'), (3, '坦克'), (4, '刺客'), (5, '射手'), (7, '辅助')]
SLOT_LABELS = ['被动', '一技能', '二技能', '三技能']


def rows(name):
    with open(os.path.join(HERE, name), encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if line and not line.startswith('#'):
                yield line.split('\t')


def fail(message):
    sys.exit('generate.py: ' + message)


# Build kinds: initial and middle lists, then the late pool (core item first).
# Every hero takes the core and three more of its pool, a combination no other
# hero has, so no two heroes show the same late build.
BUILDS = {
    'adc': (['匕首', '搏击拳套', '神速之靴'], ['急速战靴', '速击之枪', '无尽战刃'],
            ['无尽战刃', '影刃', '破晓', '泣血之刃', '名刀·司命', '闪电匕首', '逐日之弓', '破魔刀']),
    'mage': (['咒术典籍', '蓝宝石', '神速之靴'], ['秘法之靴', '圣者法典', '回响之杖'],
             ['回响之杖', '博学者之怒', '虚无法杖', '辉月', '梦魇之牙', '痛苦面具', '贤者之书', '日暮之流']),
    'fighter': (['铁剑', '红玛瑙', '神速之靴'], ['抵抗之靴', '雷鸣刃', '暗影战斧'],
                ['暗影战斧', '破军', '宗师之力', '碎星锤', '魔女斗篷', '不祥征兆', '名刀·司命', '制裁之刃']),
    'fighter_tank': (['红玛瑙', '铁剑', '神速之靴'], ['抵抗之靴', '暗影战斧', '力量腰带'],
                     ['暗影战斧', '冰痕之握', '不祥征兆', '魔女斗篷', '霸者重装', '红莲斗篷', '血魔之怒']),
    'fighter_ap': (['咒术典籍', '红玛瑙', '神速之靴'], ['抵抗之靴', '血族之书', '痛苦面具'],
                   ['噬神之书', '痛苦面具', '凝冰之息', '时之预言', '魔女斗篷', '不祥征兆', '梦魇之牙']),
    'assassin': (['狩猎宽刃', '铁剑', '神速之靴'], ['追击刀锋', '影忍之足', '暗影战斧'],
                 ['贪婪之噬', '暗影战斧', '破军', '无尽战刃', '碎星锤', '名刀·司命', '宗师之力']),
    'tank': (['红玛瑙', '布甲', '神速之靴'], ['抵抗之靴', '红莲斗篷', '力量腰带'],
             ['红莲斗篷', '霸者重装', '不祥征兆', '魔女斗篷', '极寒风暴', '反伤刺甲', '不死鸟之眼', '冰霜冲击']),
    'support': (['红玛瑙', '抗魔披风', '神速之靴'], ['抵抗之靴', '神隐斗篷', '雪山圆盾'],
                ['极寒风暴', '不祥征兆', '魔女斗篷', '贤者的庇护', '不死鸟之眼', '冰霜冲击', '永夜守护', '霸者重装']),
}

# Heroes whose own items (专精) lead their build: item to the middle list and
# the upgraded item as the core of the late list.
OWN_ITEMS = {
    '达摩': ('重拳', '无相重拳'), '项羽': ('霸王戟', '破城霸王戟'), '张飞': ('虎啸', '震军虎啸'),
    '刘邦': ('赤霄', '斩蛇赤霄'), '鲁班大师': ('强盾', '强力盾场'), '艾琳': ('桂影', '桂影轻舞'),
    '干将莫邪': ('剑冢', '太古剑冢'),
}

# What each item gives the hero, for the build reason.
PURPOSE = {
    '无尽战刃': '暴击伤害', '影刃': '攻速和暴击', '破晓': '后期穿透', '泣血之刃': '吸血续航', '名刀·司命': '保命',
    '闪电匕首': '攻速和移速', '逐日之弓': '射程', '破魔刀': '法术防御', '回响之杖': '技能爆炸伤害',
    '博学者之怒': '法术攻击', '虚无法杖': '法术穿透', '辉月': '免疫关键控制', '梦魇之牙': '压制回复',
    '痛苦面具': '持续的百分比伤害', '贤者之书': '大量法术攻击', '日暮之流': '叠加的法术穿透', '暗影战斧': '冷却和护甲穿透',
    '破军': '收割残血', '宗师之力': '技能后的强化普攻', '碎星锤': '物理穿透', '魔女斗篷': '抵挡法术爆发',
    '不祥征兆': '克制普攻', '制裁之刃': '压制回复和吸血', '冰痕之握': '技能后强化普攻并减速', '霸者重装': '大量生命',
    '红莲斗篷': '持续灼烧和护甲', '血魔之怒': '血怒护盾', '噬神之书': '法术吸血', '凝冰之息': '技能减速',
    '时之预言': '生命和双抗', '贪婪之噬': '打野成长和穿透', '极寒风暴': '冷却和护甲', '反伤刺甲': '反弹物理伤害',
    '不死鸟之眼': '法术防御和治疗加成', '冰霜冲击': '主动晕眩', '贤者的庇护': '原地复活', '永夜守护': '法术防御和回复',
    '无相重拳': '专精效果和双抗', '破城霸王戟': '专精效果', '震军虎啸': '专精效果', '斩蛇赤霄': '专精效果',
    '强力盾场': '专精效果', '桂影轻舞': '专精效果', '太古剑冢': '专精效果',
    '金色圣剑': '攻速和法术攻击', '月神': '保命',
}

# Heroes a marksman-hunting hero goes after: backliners without a dash.
IMMOBILE = ['鲁班七号', '后羿', '黄忠', '伽罗', '蒙犽', '妲己', '王昭君', '安琪拉', '甄姬', '小乔', '嬴政',
            '姜子牙', '周瑜', '沈梦溪', '米莱狄', '张良', '武则天']


def sql_text(value):
    if value is None:
        return 'NULL'
    return "'" + value.replace("'", "''") + "'"


def insert(table, columns, values):
    return 'INSERT INTO %s (%s) VALUES (%s);' % (table, ', '.join(columns), ', '.join(sql_text(v) for v in values))


def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'resources', 'gamedb', 'wzry.sql')

    heroes = []
    for ename, cname, title, types in rows('heroes.tsv'):
        heroes.append({'id': int(ename), 'name': cname, 'title': title,
                       'types': [TYPE_IDS[t] for t in types.split(',')]})
    by_name = {h['name']: h for h in heroes}
    if len(by_name) != len(heroes) or len({h['id'] for h in heroes}) != len(heroes):
        fail('a hero name or id appears twice in heroes.tsv')

    for fields in rows('skills.tsv'):
        name, names = fields[0], fields[1:5]
        if name not in by_name or len(names) != 4 or not all(names):
            fail('skills.tsv: bad row for ' + name)
        if len(set(names)) != 4:
            fail('skills.tsv: two skills of %s share a name' % name)
        by_name[name]['skills'] = names
        by_name[name]['left_out'] = fields[5] if len(fields) > 5 else ''
    for fields in rows('ratings.tsv'):
        by_name[fields[0]]['ratings'] = [str(int(p) // 10) if int(p) % 10 == 0 else str(int(p) / 10) for p in fields[1:5]]
    for fields in rows('texts.tsv'):
        if len(fields) != 9 or not all(fields):
            fail('texts.tsv: bad row for ' + fields[0])
        h = by_name[fields[0]]
        h['build'], h['story'], h['use'], h['against'] = fields[1:5]
        h['descs'] = fields[5:9]
    for h in heroes:
        for key in ('skills', 'build'):
            if key not in h:
                fail('%s has no %s row' % (h['name'], key))
        if h['left_out'] and h['left_out'] not in ''.join(h['descs'] + [h['use']]):
            fail('%s: its left-out skill %s is named nowhere' % (h['name'], h['left_out']))

    items = []
    for item_id, name, kind, price, stats, effects in rows('items.tsv'):
        lines = [s for s in stats.split('|') if s] + [e for e in effects.split('|') if e]
        items.append({'id': int(item_id), 'name': name, 'kind': kind, 'gold': price, 'descs': '\n'.join(lines)})
    item_id = {i['name']: i['id'] for i in items}
    if len(item_id) != len(items):
        fail('an item name appears twice in items.tsv')

    # Builds: one late combination per hero, in roster order.
    taken = set()
    for h in heroes:
        base, middle, pool = BUILDS[h['build']]
        base, middle, pool = list(base), list(middle), list(pool)
        own = OWN_ITEMS.get(h['name'])
        if own:
            middle = [middle[0], own[0], middle[-1]]
            pool = [own[1]] + pool
        for rest in itertools.combinations(pool[1:], 3):
            late = [pool[0]] + list(rest)
            if tuple(late) not in taken:
                break
        else:
            fail('no late build left for ' + h['name'])
        taken.add(tuple(late))
        for n in base + middle + late:
            if n not in item_id:
                fail('%s: unknown item %s' % (h['name'], n))
        h['lists'] = [base, middle, late]
        h['reason'] = '中期先做%s；%s。' % (own[0] if own else middle[-1],
                                       '，'.join('%s提供%s' % (n, PURPOSE[n]) for n in late))

    # Relations by role: marksmen and supports pair up, assassins and warriors
    # hunt immobile backliners, marksmen wear down tanks, tanks and supports
    # lock down assassins. No pair is both partners and counters.
    def first_role(h):
        return h['types'][0]

    role_pool = {r: [h for h in heroes if first_role(h) == r] for r in '123457'}
    immobile = [by_name[n] for n in IMMOBILE]
    counters = {}
    for index, h in enumerate(heroes):
        role = first_role(h)
        targets = {'4': immobile, '1': [x for x in immobile if first_role(x) == '5'], '5': role_pool['3'],
                   '3': role_pool['4'], '7': role_pool['4']}.get(role, [])
        picks = []
        for k in range(len(targets)):
            t = targets[(index + k * 3) % len(targets)]
            if t is not h and t not in picks and h not in counters.get(t['id'], []):
                picks.append(t)
            if len(picks) == 2:
                break
        counters[h['id']] = picks
    countered_by = {h['id']: [] for h in heroes}
    for h in heroes:
        for t in counters[h['id']]:
            if len(countered_by[t['id']]) < 3:
                countered_by[t['id']].append(h)
    pairs = {(a, t['id']) for a, ts in counters.items() for t in ts}
    pairs |= {(t, h['id']) for t, hs in countered_by.items() for h in hs}
    for index, h in enumerate(heroes):
        role = first_role(h)
        friends = {'5': role_pool['7'], '7': role_pool['5'], '3': role_pool['5'], '1': role_pool['7'],
                   '4': role_pool['2'], '2': role_pool['3']}[role]
        picks = []
        for k in range(len(friends)):
            f = friends[(index * 5 + k) % len(friends)]
            if f is not h and (h['id'], f['id']) not in pairs and (f['id'], h['id']) not in pairs:
                picks.append(f)
            if len(picks) == 2:
                break
        h['partners'] = picks
        h['counters'] = counters[h['id']]
        h['countered_by'] = [x for x in countered_by[h['id']]]

    out = []
    out.append('-- Game data of Canyon Guide: hero types, heroes, hero skills and equipment.')
    out.append('-- Generated by tools/gamedb-data/generate.py from the tables beside it; edit')
    out.append('-- those and run it again (resources/gamedb/SOURCES.md names the sources).')
    out.append('-- Built into wzry.db at build time (tools/gamedb-build). The screens show rows')
    out.append('-- in the order SQLite returns them, which is id order here: keep rows sorted by')
    out.append('-- id and add no secondary index. Picture paths are relative to the image host.')
    out.append('BEGIN;')
    out.append('CREATE TABLE tp_wzry_herotype (\n  id INTEGER PRIMARY KEY,\n  name TEXT,\n  type_ossdata TEXT\n);')
    for type_id, name in TYPE_NAMES:
        out.append(insert('tp_wzry_herotype', ['id', 'name', 'type_ossdata'],
                          [str(type_id), name, 'uploads/wzry/herotype/%d.png' % type_id]).replace("'%d'" % type_id, str(type_id), 1))
    hero_columns = ['id', 'name', 'icom_ossdata', 'icon_small_ossdata', 'icon_big_ossdata', 'herotype', 'life',
                    'attack', 'skill_effect', 'hard_degree', 'describes', 'base_equip_list', 'middle_equip_list',
                    'later_euip_list', 'suggest_reason', 'use_tips', 'against_tips', 'videoimg_ossdata',
                    'video_ossdata', 'price_diamond', 'price_gold', 'price_countout', 'price_text', 'bestpartner',
                    'conterhero', 'beconteredhero', 'nickname']
    out.append('CREATE TABLE tp_wzry_hero (\n  id INTEGER PRIMARY KEY,\n' +
               ',\n'.join('  %s TEXT' % c for c in hero_columns[1:]) + '\n);')
    for h in sorted(heroes, key=lambda x: x['id']):
        i = h['id']
        ratings = h.get('ratings', ['', '', '', ''])
        values = [str(i), h['name'], 'uploads/wzry/hero/%d-head.jpg' % i, 'uploads/wzry/hero/%d-small.jpg' % i,
                  'uploads/wzry/hero/%d-big.jpg' % i, ','.join(h['types'])] + ratings + [
                  h['story']] + [','.join(str(item_id[n]) for n in lst) for lst in h['lists']] + [
                  h['reason'], h['use'], h['against'], 'uploads/wzry/video/%d.jpg' % i,
                  'https://video.canyon-guide.example/wzry/hero/%d.webm' % i, '', '', '', '',
                  ','.join(str(x['id']) for x in h['partners']), ','.join(str(x['id']) for x in h['counters']),
                  ','.join(str(x['id']) for x in h['countered_by']), h['title']]
        line = insert('tp_wzry_hero', hero_columns, values)
        out.append(line.replace("VALUES ('%d'," % i, 'VALUES (%d,' % i, 1))
    out.append('CREATE TABLE tp_wzry_heroskill (\n  id INTEGER PRIMARY KEY,\n  name TEXT,\n  hero_id TEXT,\n'
               '  icon_ossdata TEXT,\n  skill_desc TEXT\n);')
    for h in sorted(heroes, key=lambda x: x['id']):
        for slot, (name, desc) in enumerate(zip(h['skills'], h['descs'])):
            skill_id = h['id'] * 10 + slot + 1
            label = SLOT_LABELS[slot]
            line = insert('tp_wzry_heroskill', ['id', 'name', 'hero_id', 'icon_ossdata', 'skill_desc'],
                          [str(skill_id), name, str(h['id']), 'uploads/wzry/skill/%d.png' % skill_id,
                           label + '：' + desc if slot == 0 else desc])
            out.append(line.replace("VALUES ('%d'," % skill_id, 'VALUES (%d,' % skill_id, 1))
    out.append('CREATE TABLE tp_wzry_tblequipment (\n  id INTEGER PRIMARY KEY,\n  name TEXT,\n  icon_ossdata TEXT,\n'
               '  gold TEXT,\n  descs TEXT,\n  base_equip TEXT,\n  skip_equip TEXT,\n  equip_type TEXT\n);')
    for it in sorted(items, key=lambda x: x['id']):
        line = insert('tp_wzry_tblequipment',
                      ['id', 'name', 'icon_ossdata', 'gold', 'descs', 'base_equip', 'skip_equip', 'equip_type'],
                      [str(it['id']), it['name'], 'uploads/wzry/equip/%d.png' % it['id'], it['gold'], it['descs'],
                       '', '', it['kind']])
        out.append(line.replace("VALUES ('%d'," % it['id'], 'VALUES (%d,' % it['id'], 1))
    out.append('COMMIT;')
    text = '\n'.join(out) + '\n'
    with open(out_path, 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    main()
