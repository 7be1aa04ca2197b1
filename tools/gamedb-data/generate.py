#!/usr/bin/env python3
"""Writes resources/gamedb/wzry.sql from the fact tables beside this script.

Facts (heroes, skill names, the damage the skills deal, ratings, items) come
from the public copies named in resources/gamedb/SOURCES.md; texts.tsv holds
what we write ourselves. Builds, build reasons and hero relations are derived
here from role, damage and ratings, so a reason only ever names items its
hero's lists show.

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
# hero has, so no two heroes show the same late build. The kind follows from
# the hero's first role and the damage its skills deal (see build_kind).
BUILDS = {
    'adc': (['匕首', '搏击拳套', '神速之靴'], ['急速战靴', '速击之枪', '无尽战刃'],
            ['无尽战刃', '影刃', '破晓', '泣血之刃', '名刀·司命', '闪电匕首', '逐日之弓', '破魔刀']),
    'adc_ap': (['匕首', '咒术典籍', '神速之靴'], ['急速战靴', '速击之枪', '金色圣剑'],
               ['金色圣剑', '梦魇之牙', '虚无法杖', '博学者之怒', '辉月', '时之预言']),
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
    'assassin_ap': (['狩猎宽刃', '咒术典籍', '神速之靴'], ['游击弯刀', '秘法之靴', '回响之杖'],
                    ['符文大剑', '痛苦面具', '博学者之怒', '虚无法杖', '辉月', '梦魇之牙', '回响之杖']),
    'tank': (['红玛瑙', '布甲', '神速之靴'], ['抵抗之靴', '红莲斗篷', '力量腰带'],
             ['红莲斗篷', '霸者重装', '不祥征兆', '魔女斗篷', '极寒风暴', '反伤刺甲', '不死鸟之眼', '冰霜冲击']),
    # Supports: the roaming line (ROAMING) fills the first initial slot, the
    # second middle slot and the first late slot, so each list holds one.
    'support': (['红玛瑙', '神速之靴'], ['抵抗之靴', '雪山圆盾'],
                ['极寒风暴', '不祥征兆', '魔女斗篷', '霸者重装', '冰霜冲击', '不死鸟之眼', '贤者的庇护', '红莲斗篷']),
    'support_ap': (['抗魔披风', '神速之靴'], ['冷静之靴', '时之预言'],
                   ['时之预言', '极寒风暴', '魔女斗篷', '不死鸟之眼', '贤者的庇护', '冰霜冲击', '永夜守护', '霸者重装']),
}

# The roaming (游走) line a support buys, starter to finished item: frontline
# supports the defence aura, supports that fight with magic the team shield.
ROAMING = {
    'support': ('学识宝石', '鼓舞之盾', '近卫荣耀'),
    'support_ap': ('学识宝石', '风之轻语', '救赎之翼'),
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
    '时之预言': '法术攻击和双抗', '贪婪之噬': '打野成长和穿透', '极寒风暴': '冷却和护甲', '反伤刺甲': '反弹物理伤害',
    '不死鸟之眼': '法术防御和治疗加成', '冰霜冲击': '主动晕眩', '贤者的庇护': '原地复活', '永夜守护': '法术防御和回复',
    '无相重拳': '专精效果和双抗', '破城霸王戟': '专精效果', '震军虎啸': '专精效果', '斩蛇赤霄': '专精效果',
    '强力盾场': '专精效果', '桂影轻舞': '专精效果和攻速', '太古剑冢': '专精效果',
    '金色圣剑': '攻速和法术攻击', '月神': '保命', '符文大剑': '打野成长和法术攻击',
    '近卫荣耀': '给队友加双抗的光环', '救赎之翼': '给队友的护盾',
}

# Damage the skills table names: 物攻法术 is 法术伤害 that grows only with
# physical attack, so physical items raise it.
MAGIC_SIDE = {'法术'}
PHYSICAL_SIDE = {'物理', '物攻法术'}
DAMAGE_TOKENS = MAGIC_SIDE | PHYSICAL_SIDE | {'真实'}


def damage_class(h):
    """'magic' or 'physical': the side more of the hero's skills name; a tie
    goes to magic for mages and supports, to physical for the rest."""
    magic = sum(1 for slot in h['damage'] if slot & MAGIC_SIDE)
    physical = sum(1 for slot in h['damage'] if slot & PHYSICAL_SIDE)
    if magic != physical:
        return 'magic' if magic > physical else 'physical'
    return 'magic' if h['types'][0] in ('2', '7') else 'physical'


def build_kind(h):
    role, second, magic = h['types'][0], (h['types'] + [''])[1], h['class'] == 'magic'
    if role == '5':
        return 'adc_ap' if magic else 'adc'
    if role == '2':
        if not magic:
            return 'fighter'
        return 'fighter_ap' if second in ('1', '3') else 'mage'
    if role == '1':
        if magic:
            return 'fighter_ap'
        return 'fighter_tank' if second == '3' else 'fighter'
    if role == '4':
        return 'assassin_ap' if magic else 'assassin'
    if role == '3':
        return 'tank'
    return 'support_ap' if magic else 'support'


def sql_text(value):
    if value is None:
        return 'NULL'
    return "'" + value.replace("'", "''") + "'"


def insert(table, columns, values):
    return 'INSERT INTO %s (%s) VALUES (%s);' % (table, ', '.join(columns), ', '.join(sql_text(v) for v in values))


def survival(h):
    return int(float(h['ratings'][0]) * 10)


def ranged(h):
    # Marksmen and mages fight from range, and so do supports whose damage is magic.
    return h['types'][0] in ('2', '5') or (h['types'][0] == '7' and h['class'] == 'magic')


def sturdy(h):
    return survival(h) >= 60


# Whom a hero counters, by its first role: assassins and warriors dive squishy
# ranged heroes, marksmen wear down sturdy heroes, tanks and supports lock down
# squishy melee heroes (tanks, whose armour blunts them, the physical ones), and
# mages kite melee warriors who deal physical damage.
COUNTERS = {
    '4': lambda a, b: ranged(b) and not sturdy(b),
    '1': lambda a, b: ranged(b) and not sturdy(b),
    '5': lambda a, b: sturdy(b) and b['types'][0] != '5',
    '3': lambda a, b: not ranged(b) and not sturdy(b) and b['class'] == 'physical',
    '7': lambda a, b: not ranged(b) and not sturdy(b),
    '2': lambda a, b: b['types'][0] == '1' and b['class'] == 'physical',
}

# Whom a hero teams up with, by its first role: marksmen and supports pair up,
# tanks guard mages, mages and assassins follow tanks, warriors take a support.
PARTNER_ROLES = {'5': ('7',), '7': ('5',), '3': ('2', '5'), '2': ('3',), '4': ('3',), '1': ('7', '2')}


def relate(heroes):
    """Fills partners, counters and countered_by (one to three each): the rules
    above pick the candidates; among them the hero takes those that have the
    fewest such links so far, so every hero gets some and none more than three."""
    counters = {h['id']: [] for h in heroes}
    countered_by = {h['id']: [] for h in heroes}

    def may_counter(a, b):
        return (a is not b and b not in counters[a['id']] and a not in counters[b['id']]
                and len(countered_by[b['id']]) < 3 and len(counters[a['id']]) < 3)

    def add_counter(a, b):
        counters[a['id']].append(b)
        countered_by[b['id']].append(a)

    for a in heroes:
        rule = COUNTERS[a['types'][0]]
        candidates = [b for b in heroes if rule(a, b) and may_counter(a, b)]
        candidates.sort(key=lambda b: len(countered_by[b['id']]))
        for b in candidates[:2]:
            add_counter(a, b)
    for b in heroes:
        if countered_by[b['id']]:
            continue
        attackers = [a for a in heroes if COUNTERS[a['types'][0]](a, b) and may_counter(a, b)]
        attackers.sort(key=lambda a: len(counters[a['id']]))
        if not attackers:
            fail('nobody counters ' + b['name'])
        add_counter(attackers[0], b)

    def related(a, b):
        return b in counters[a['id']] or a in counters[b['id']]

    partnered = {h['id']: 0 for h in heroes}
    for h in heroes:
        roles = PARTNER_ROLES[h['types'][0]]
        candidates = [f for f in heroes if f is not h and f['types'][0] in roles and not related(h, f)]
        # Other damage and other range first, so the pair mixes what the enemy must defend.
        candidates.sort(key=lambda f: (f['class'] == h['class'], ranged(f) == ranged(h), partnered[f['id']]))
        h['partners'] = candidates[:2]
        for f in h['partners']:
            partnered[f['id']] += 1
        if not h['partners']:
            fail('no partner for ' + h['name'])
    for h in heroes:
        h['counters'] = counters[h['id']]
        h['countered_by'] = countered_by[h['id']]
        if not h['counters']:
            fail(h['name'] + ' counters nobody')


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
    for fields in rows('damage.tsv'):
        slots = [set() if f == '-' else set(f.split('+')) for f in fields[1:]]
        if fields[0] not in by_name or len(slots) not in (4, 5) or any(s - DAMAGE_TOKENS for s in slots):
            fail('damage.tsv: bad row for ' + fields[0])
        by_name[fields[0]]['damage'] = slots
    for fields in rows('texts.tsv'):
        if len(fields) != 8 or not all(fields):
            fail('texts.tsv: bad row for ' + fields[0])
        h = by_name[fields[0]]
        h['story'], h['use'], h['against'] = fields[1:4]
        h['descs'] = fields[4:8]
    for h in heroes:
        for key in ('skills', 'damage', 'ratings'):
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
        h['class'] = damage_class(h)
        h['build'] = build_kind(h)
        base, middle, pool = (list(x) for x in BUILDS[h['build']])
        roam = ROAMING.get(h['build'])
        own = OWN_ITEMS.get(h['name'])
        if roam:
            base = [roam[0]] + base
            middle = [middle[0], roam[1], middle[1]]
        if own:
            middle[-1 if roam else 1] = own[0]
            pool = [own[1]] + pool
        fixed = [roam[2], pool[0]] if roam else [pool[0]]
        for rest in itertools.combinations(pool[1:], 4 - len(fixed)):
            late = fixed + list(rest)
            if tuple(late) not in taken:
                break
        else:
            fail('no late build left for ' + h['name'])
        taken.add(tuple(late))
        for n in base + middle + late:
            if n not in item_id:
                fail('%s: unknown item %s' % (h['name'], n))
        h['lists'] = [base, middle, late]
        if h['build'] in ('tank', 'support', 'support_ap'):
            opening = '先出游走装%s，' % roam[0] if roam else ''
        else:
            opening = '技能伤害靠%s，' % ('法术攻击' if h['class'] == 'magic' else '物理攻击')
        h['reason'] = '%s中期先做%s；%s。' % (opening, own[0] if own else middle[-1],
                                         '，'.join('%s提供%s' % (n, PURPOSE[n]) for n in late))

    relate(heroes)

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
