#!/usr/bin/env python3
"""Writes resources/gamedb/wzry.sql and resources/fwdb.json from the fact
tables beside this script.

Facts (heroes, skill names, the damage the skills deal, ratings, items, item
recipes, runes, and the hero pages' relations and recommended sets) come from
the public copies named in resources/gamedb/SOURCES.md; texts.tsv holds what we
write ourselves. A hero's late build comes from its hero page's recommended
sets, and its initial and middle lists from those items' recipes; heroes newer
than the hero-page copy get their late build and relations from the rules
below. A reason only ever names items its hero's lists show.

Usage: generate.py [OUT_SQL [OUT_RUNES]]
       (default: resources/gamedb/wzry.sql and resources/fwdb.json)
The output depends only on the tables, so running it twice gives the same file.
"""
import itertools
import json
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


# Build kinds of the heroes the hero-page copy lacks: the boots, then the late
# pool (core item first). Each such hero takes the core and three more of its
# pool, a combination no other hero has. The kind follows from the hero's first
# role and the damage its skills deal (see build_kind); the initial and middle
# lists follow from the late items' recipes, as for every hero.
BUILDS = {
    'adc': ('急速战靴', ['无尽战刃', '影刃', '破晓', '泣血之刃', '名刀·司命', '闪电匕首', '逐日之弓', '破魔刀']),
    'adc_ap': ('急速战靴', ['金色圣剑', '梦魇之牙', '虚无法杖', '博学者之怒', '辉月', '时之预言']),
    'mage': ('秘法之靴', ['回响之杖', '博学者之怒', '虚无法杖', '辉月', '梦魇之牙', '痛苦面具', '贤者之书', '日暮之流']),
    'fighter': ('抵抗之靴', ['暗影战斧', '破军', '宗师之力', '碎星锤', '魔女斗篷', '不祥征兆', '名刀·司命', '制裁之刃']),
    'fighter_tank': ('抵抗之靴', ['暗影战斧', '冰痕之握', '不祥征兆', '魔女斗篷', '霸者重装', '红莲斗篷', '血魔之怒']),
    'fighter_ap': ('抵抗之靴', ['噬神之书', '痛苦面具', '凝冰之息', '时之预言', '魔女斗篷', '不祥征兆', '梦魇之牙']),
    'assassin': ('影忍之足', ['贪婪之噬', '暗影战斧', '破军', '无尽战刃', '碎星锤', '名刀·司命', '宗师之力']),
    'assassin_ap': ('秘法之靴', ['符文大剑', '痛苦面具', '博学者之怒', '虚无法杖', '辉月', '梦魇之牙', '回响之杖']),
    'tank': ('抵抗之靴', ['红莲斗篷', '霸者重装', '不祥征兆', '魔女斗篷', '极寒风暴', '反伤刺甲', '不死鸟之眼', '冰霜冲击']),
    # Supports: the roaming item (ROAMING) takes the first late slot.
    'support': ('抵抗之靴', ['极寒风暴', '不祥征兆', '魔女斗篷', '霸者重装', '冰霜冲击', '不死鸟之眼', '贤者的庇护', '红莲斗篷']),
    'support_ap': ('冷静之靴', ['时之预言', '极寒风暴', '魔女斗篷', '不死鸟之眼', '贤者的庇护', '冰霜冲击', '永夜守护', '霸者重装']),
}

# The finished roaming (游走) item a support buys: frontline supports the
# defence aura, supports that fight with magic the team shield.
ROAMING = {'support': '近卫荣耀', 'support_ap': '救赎之翼'}

BOOTS_KIND = '4'
LIST_LENGTH = 4  # the equipment cell's buttons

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
    '金色圣剑': '攻速和法术攻击', '月神': '保命', '符文大剑': '打野成长和法术攻击',
    '近卫荣耀': '给队友加双抗的光环', '救赎之翼': '给队友的护盾',
    '圣杯': '法术攻击和法力续航', '巨人之握': '打野成长和灼烧', '巫术法杖': '强化普攻的法术伤害',
    '暴烈之甲': '受伤后增加伤害和移速', '末世': '按敌人当前生命的普攻伤害', '极影': '给队友加攻速的光环',
    '炽热支配者': '低血量时的护盾', '纯净苍穹': '主动减伤', '血族之书': '法术吸血', '追击刀锋': '打野成长',
    '速击之枪': '普攻伤害',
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
    """Heroes with a hero page keep its partners, the heroes it counters and
    those that counter it, two each, as the page gives them. The others get
    up to two of each from the rules above: the candidates a rule picks, those
    with the fewest such links so far first, never itself, and never a hero
    already in another relation with it."""
    links = {h['id']: 0 for h in heroes}
    derived = [h for h in heroes if 'page' not in h]
    for h in heroes:
        if 'page' in h:
            h['partners'], h['counters'], h['countered_by'] = h['page']['relations']
            for x in h['partners'] + h['counters'] + h['countered_by']:
                links[x['id']] += 1
        else:
            h['partners'], h['counters'], h['countered_by'] = [], [], []

    def related(a, b):
        if a is b:
            return True
        return any(b in a[k] or a in b[k] for k in ('partners', 'counters', 'countered_by'))

    def pick(h, key, candidates, mirror=None, prefer=lambda c: 0):
        candidates = [c for c in candidates if not related(h, c)]
        candidates.sort(key=lambda c: (prefer(c), links[c['id']]))
        for c in candidates[:2 - len(h[key])]:
            h[key].append(c)
            links[c['id']] += 1
            # A link between two ruled heroes shows on both sides.
            if mirror and 'page' not in c and len(c[mirror]) < 2:
                c[mirror].append(h)

    for h in derived:
        rule = COUNTERS[h['types'][0]]
        pick(h, 'counters', [b for b in heroes if rule(h, b)], 'countered_by')
    for h in derived:
        pick(h, 'countered_by', [a for a in heroes if COUNTERS[a['types'][0]](a, h)], 'counters')
    for h in derived:
        roles = PARTNER_ROLES[h['types'][0]]
        # Other damage and other range first, so the pair mixes what the enemy must defend.
        pick(h, 'partners', [f for f in heroes if f['types'][0] in roles], 'partners',
             lambda f: (f['class'] == h['class'], ranged(f) == ranged(h)))
    for h in derived:
        for key in ('partners', 'counters', 'countered_by'):
            if not h[key]:
                fail('%s has no %s' % (h['name'], key))


def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'resources', 'gamedb', 'wzry.sql')
    runes_path = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, 'resources', 'fwdb.json')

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

    by_item = {i['name']: i for i in items}
    for name, built_from in rows('recipes.tsv'):
        if name not in by_item:
            fail('recipes.tsv: unknown item ' + name)
        for part in built_from.split(','):
            if part not in by_item:
                fail('recipes.tsv: %s is built from unknown item %s' % (name, part))
            by_item[name].setdefault('from', []).append(part)
            by_item[part].setdefault('into', []).append(name)

    by_id = {i['id']: i for i in items}
    for fields in rows('hero-pages.tsv'):
        if fields[0] not in by_name or len(fields) != 6:
            fail('hero-pages.tsv: bad row for ' + fields[0])
        relations = []
        for names in fields[1:4]:
            heroes_named = [by_name.get(n) for n in names.split(',')]
            if len(heroes_named) != 2 or None in heroes_named:
                fail('hero-pages.tsv: %s: bad relation list %s' % (fields[0], names))
            relations.append(heroes_named)
        # An id the page names that is no item of our list (后羿's 91040) is left out.
        sets = [[by_id[int(i)]['name'] for i in ids.split('|') if int(i) in by_id] for ids in fields[4:6]]
        by_name[fields[0]]['page'] = {'relations': relations, 'sets': sets}

    def components(name, seen):
        for part in by_item[name].get('from', []):
            if part not in seen:
                seen.append(part)
                components(part, seen)
        return seen

    def buying_order(name):
        # Jungle and roaming items start their lines (a jungler's and a
        # support's first buy); the rest cheapest first.
        return (by_item[name]['kind'] not in ('5', '7'), int(by_item[name]['gold']), item_id[name])

    def earlier_lists(late, boots):
        """Initial and middle lists from the late items' recipes: items built
        from nothing start a build, the others (and the boots) come in the
        middle."""
        parts = [p for n in late + ([boots] if boots else []) for p in components(n, []) if p not in late]
        parts = sorted(set(parts), key=buying_order)
        initial = [p for p in parts if not by_item[p].get('from')][:LIST_LENGTH]
        middle = sorted([p for p in parts if by_item[p].get('from')] + ([boots] if boots else []), key=buying_order)
        return initial, middle[:LIST_LENGTH]

    # Late builds: the hero page's first recommended set without its boots, in
    # the page's order (the second set fills up); ruled heroes take a
    # combination of their kind's pool that no other hero has.
    taken = set()
    for h in heroes:
        h['class'] = damage_class(h)
        if 'page' in h:
            late, boots = [], None
            for n in h['page']['sets'][0] + h['page']['sets'][1]:
                if by_item[n]['kind'] == BOOTS_KIND:
                    boots = boots or n
                elif n not in late and len(late) < LIST_LENGTH:
                    late.append(n)
            h['late'], h['boots'] = late, boots
            taken.add(tuple(late))
    for h in heroes:
        if 'page' in h:
            continue
        h['build'] = build_kind(h)
        boots, pool = BUILDS[h['build']]
        roam = ROAMING.get(h['build'])
        fixed = [roam, pool[0]] if roam else [pool[0]]
        for rest in itertools.combinations(pool[1:], LIST_LENGTH - len(fixed)):
            late = fixed + list(rest)
            if tuple(late) not in taken:
                break
        else:
            fail('no late build left for ' + h['name'])
        taken.add(tuple(late))
        h['late'], h['boots'] = late, boots
    for h in heroes:
        late, boots = h['late'], h['boots']
        for n in late + ([boots] if boots else []):
            if n not in item_id:
                fail('%s: unknown item %s' % (h['name'], n))
        initial, middle = earlier_lists(late, boots)
        h['lists'] = [initial, middle, late]
        roaming = [n for n in initial if by_item[n]['kind'] == '7']
        if roaming:
            opening = '先出游走装%s，' % roaming[0]
        elif h['types'][0] in ('3', '7'):
            opening = ''
        else:
            opening = '技能伤害靠%s，' % ('法术攻击' if h['class'] == 'magic' else '物理攻击')
        core = [n for n in middle if by_item[n]['kind'] != BOOTS_KIND] or middle
        for n in late:
            if n not in PURPOSE:
                fail('no purpose written for ' + n)
        h['reason'] = '%s中期先做%s；%s。' % (opening, core[0] if core else late[0],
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
                       ','.join(str(item_id[n]) for n in it.get('from', [])),
                       ','.join(str(item_id[n]) for n in it.get('into', [])), it['kind']])
        out.append(line.replace("VALUES ('%d'," % it['id'], 'VALUES (%d,' % it['id'], 1))
    out.append('COMMIT;')
    text = '\n'.join(out) + '\n'
    with open(out_path, 'w', encoding='utf-8') as f:
        f.write(text)

    write_runes(runes_path)


# The rune table's attribute names are those the simulator's totals add up; the
# official list words some of them otherwise.
RUNE_ATTRIBUTES = {'物理攻击力': '物理攻击', '法术攻击力': '法术攻击', '物理穿透': '物理护甲穿透', '法术穿透': '法术穿透',
                   '攻速加成': '攻击速度', '物理防御力': '物理防御', '法术防御力': '法术防御', '生命回复': '每5秒回血',
                   '最大生命': '最大生命', '暴击率': '暴击率', '暴击效果': '暴击效果', '物理吸血': '物理吸血',
                   '法术吸血': '法术吸血', '移速': '移速', '冷却缩减': '冷却缩减'}
# Runes per level (1 to 5) of each colour in the official list.
RUNES_PER_LEVEL = [3, 4, 6, 8, 10]


def write_runes(path):
    """fwdb.json: the official runes in id order. The id's first digit is the
    colour the game shows (1 red, 2 blue, 3 green). No source gives adventure
    values, so they stay empty."""
    runes = []
    for rune_id, name, level, attributes in rows('runes.tsv'):
        common = []
        for entry in attributes.split('|'):
            attribute, value = entry.split('+')
            if attribute not in RUNE_ATTRIBUTES:
                fail('runes.tsv: %s has unknown attribute %s' % (name, attribute))
            common.append((RUNE_ATTRIBUTES[attribute], value))
        runes.append({'id': int(rune_id), 'name': name, 'level': level, 'type': rune_id[0],
                      'common_attr': '/'.join(a + '+' + v for a, v in common), 'adven_attr': '',
                      'common': {a: float(v.rstrip('%')) for a, v in common}, 'adven': {}})
    for colour in '123':
        for level, count in enumerate(RUNES_PER_LEVEL, 1):
            if sum(1 for r in runes if r['type'] == colour and r['level'] == str(level)) != count:
                fail('runes.tsv: colour %s level %d does not hold %d runes' % (colour, level, count))
    runes.sort(key=lambda r: r['id'])
    text = '{"data": [\n' + ',\n'.join('  ' + json.dumps(r, ensure_ascii=False) for r in runes) + '\n]}\n'
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    main()
