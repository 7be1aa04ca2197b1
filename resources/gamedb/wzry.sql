-- Game data of Canyon Guide: hero types, heroes, hero skills and equipment.
-- Built into wzry.db at build time (tools/gamedb-build). The screens show rows
-- in the order SQLite returns them, which is id order here: keep rows sorted by
-- id and add no secondary index. Picture paths are relative to the image host.
BEGIN;
CREATE TABLE tp_wzry_herotype (
  id INTEGER PRIMARY KEY,
  name TEXT,
  type_ossdata TEXT
);
INSERT INTO tp_wzry_herotype (id, name, type_ossdata) VALUES (1, '战士', 'uploads/wzry/herotype/1.png');
INSERT INTO tp_wzry_herotype (id, name, type_ossdata) VALUES (2, '法师', 'uploads/wzry/herotype/2.png');
INSERT INTO tp_wzry_herotype (id, name, type_ossdata) VALUES (3, '坦克', 'uploads/wzry/herotype/3.png');
INSERT INTO tp_wzry_herotype (id, name, type_ossdata) VALUES (4, '刺客', 'uploads/wzry/herotype/4.png');
INSERT INTO tp_wzry_herotype (id, name, type_ossdata) VALUES (5, '射手', 'uploads/wzry/herotype/5.png');
INSERT INTO tp_wzry_herotype (id, name, type_ossdata) VALUES (7, '辅助', 'uploads/wzry/herotype/7.png');
CREATE TABLE tp_wzry_hero (
  id INTEGER PRIMARY KEY,
  name TEXT,
  icom_ossdata TEXT,
  icon_small_ossdata TEXT,
  icon_big_ossdata TEXT,
  herotype TEXT,
  life TEXT,
  attack TEXT,
  skill_effect TEXT,
  hard_degree TEXT,
  describes TEXT,
  base_equip_list TEXT,
  middle_equip_list TEXT,
  later_euip_list TEXT,
  suggest_reason TEXT,
  use_tips TEXT,
  against_tips TEXT,
  videoimg_ossdata TEXT,
  video_ossdata TEXT,
  price_diamond TEXT,
  price_gold TEXT,
  price_countout TEXT,
  price_text TEXT,
  bestpartner TEXT,
  conterhero TEXT,
  beconteredhero TEXT,
  nickname TEXT
);
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (105, '廉颇', 'uploads/wzry/hero/105-head.jpg', 'uploads/wzry/hero/105-small.jpg', 'uploads/wzry/hero/105-big.jpg', '3', '9', '4', '5', '2', '廉颇是一名老将，他的铁拳能粉碎一切敌人。他坚守阵地，从不轻易后退。', '1311,1312,1411', '1316,1412,1317', '1412,1321,1322,1323,1324,1327', '廉颇适合肉装，霸者重装和不祥征兆让他能在团战中站更久。', '大招跃进人群击飞多人，一技能冲撞打断敌人技能。', '廉颇伤害不高，绕开他集火后排。', 'uploads/wzry/video/105.jpg', 'https://video.canyon-guide.example/wzry/hero/105.mp4', '0', '13888', '388', '', '169,112,111', '131,150,116', '169,112,109', '正义爆轰');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (106, '小乔', 'uploads/wzry/hero/106-head.jpg', 'uploads/wzry/hero/106-small.jpg', 'uploads/wzry/hero/106-big.jpg', '2', '3', '1', '8', '3', '小乔是江东最美的姑娘，喜欢在风中起舞。她的扇子轻盈灵动，却也能掀起惊涛骇浪。', '1211,1213,1411', '1217,1415,1215', '1415,1218,1221,1223,1225,1220', '小乔主要依赖技能伤害，博学者之怒和痛苦面具让一技能往返伤害极高。', '二技能先击飞，再用一技能和大招打满伤害；清线时扇子往返两次伤害最高。', '小乔没有位移，刺客绕后即可秒杀；带抗魔装备能减少她的爆发。', 'uploads/wzry/video/106.jpg', 'https://video.canyon-guide.example/wzry/hero/106.mp4', '0', '8888', '288', '', '113,166', '169,112,135', '116,167,195', '恋之微风');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (107, '赵云', 'uploads/wzry/hero/107-head.jpg', 'uploads/wzry/hero/107-small.jpg', 'uploads/wzry/hero/107-big.jpg', '1,4', '6.5', '7', '5', '3', '赵云一身白袍银枪，单骑救主的故事传遍了整个王者大陆。他忠诚又沉默，只在战场上展现锋芒。', '1111,1311,1411', '1119,1412,1315', '1412,1128,1324,1133,1123,1323', '赵云打野用追击刀锋，暗影战斧和破军加强技能伤害，后期带一件防装保证能冲进敌阵。', '大招既是开团也是收割，先用一技能接近敌人，再用二技能和大招打出控制与伤害。', '赵云缺乏控制免疫，多人围攻时很难逃脱；注意他的大招落点，提前拉开。', 'uploads/wzry/video/107.jpg', 'https://video.canyon-guide.example/wzry/hero/107.mp4', '0', '13888', '388', '', '156,113,186', '109,152,106', '105,117,129', '苍天翔龙');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (109, '妲己', 'uploads/wzry/hero/109-head.jpg', 'uploads/wzry/hero/109-small.jpg', 'uploads/wzry/hero/109-big.jpg', '2', '3', '1', '8', '2', '妲己本是巧手工匠做出的人偶，被赋予灵魂后只想追随自己的主人。她的笑容纯真，却能让敌人心神失守。', '1211,1213,1411', '1217,1415,1215', '1415,1218,1220,1221,1223,1225', '法术攻击是妲己的一切，咒术典籍起步，秘法之靴加穿透，后期博学者之怒让一套技能足够秒杀脆皮。', '先用二技能眩晕，再接一技能和大招，一套连招要一气呵成。站位靠后，等待刺客露头再出手。', '妲己身板脆且没有位移，提前购买魔女斗篷，绕后贴脸就能在她交出眩晕之前击杀。', 'uploads/wzry/video/109.jpg', 'https://video.canyon-guide.example/wzry/hero/109.mp4', '0', '8888', '288', '', '166,113,168', '135,105,144', '150,116,167', '魅力之狐');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (110, '嬴政', 'uploads/wzry/hero/110-head.jpg', 'uploads/wzry/hero/110-small.jpg', 'uploads/wzry/hero/110-big.jpg', '2', '4', '1', '9', '4', '嬴政一统六国，成为王者大陆的帝王。他坐镇王城，万剑都听他号令。', '1211,1213,1411', '1217,1415,1215', '1415,1218,1221,1223,1225,1220', '嬴政的伤害来自持续技能，回响之杖和痛苦面具让飞剑伤害更高，巫术法杖强化普攻。', '大招期间原地输出，注意位置和敌人的刺客；远距离消耗是他的长处。', '嬴政没有位移，近身刺客可以轻松击杀。', 'uploads/wzry/video/110.jpg', 'https://video.canyon-guide.example/wzry/hero/110.mp4', '0', '18888', '588', '', '113,168,186', '135,105,144', '107,190,141', '王者独尊');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (111, '孙尚香', 'uploads/wzry/hero/111-head.jpg', 'uploads/wzry/hero/111-small.jpg', 'uploads/wzry/hero/111-big.jpg', '5', '3', '9', '6', '5', '孙尚香是江东的大小姐，自小醉心于机关火器。她从不甘居人后，宁愿亲自扛着重弩走上战场。', '1112,1411', '1117,1416,1116', '1416,1121,1127,1133,1122,1132', '孙尚香偏向物理爆发，先出攻击和穿透，无尽战刃配合翻滚强化普攻能打出极高伤害。', '一技能既能输出又能位移，打完一下就翻滚拉开距离。大招击退后接普攻，清兵也很快。', '她依赖翻滚保命，等一技能交出后控制她；反伤刺甲和布甲能减少她的爆发。', 'uploads/wzry/video/111.jpg', 'https://video.canyon-guide.example/wzry/hero/111.mp4', '0', '18888', '588', '', '191,113,168', '112,169,133', '153,150,131', '千金重弩');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (112, '鲁班七号', 'uploads/wzry/hero/112-head.jpg', 'uploads/wzry/hero/112-small.jpg', 'uploads/wzry/hero/112-big.jpg', '5', '2', '9', '5', '3', '鲁班七号是大师鲁班最得意的机关作品，个子小小，火力却大得吓人。他最爱听别人夸他聪明。', '1112,1411', '1117,1416,1116', '1416,1121,1122,1132,1127,1133', '鲁班依赖普通攻击和暴击，速击之枪和急速战靴让扫射更频繁，无尽战刃之后伤害成倍提高。', '跟紧辅助，保持在队友身后输出，三技能用来击退冲过来的刺客。不要独自去河道探草。', '鲁班腿短身板脆，刺客从侧面切入就能击杀，开团时优先控制他。', 'uploads/wzry/video/112.jpg', 'https://video.canyon-guide.example/wzry/hero/112.mp4', '0', '8888', '288', '', '113,168,184', '129,105,120', '153,116,131', '机关造物');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (113, '庄周', 'uploads/wzry/hero/113-head.jpg', 'uploads/wzry/hero/113-small.jpg', 'uploads/wzry/hero/113-big.jpg', '7,3', '8', '3', '6', '2', '庄周梦见自己化为蝴蝶，醒来后便分不清哪边才是真实。他逍遥于梦境之间，总能从容应对风浪。', '1311,1313,1411', '1318,1413,1317', '1413,1325,1324,1328,1322,1327', '庄周需要坦度和冷却，守护者之铠和魔女斗篷提高生存，极寒风暴让队友更安全。', '跟在射手身边，关键时刻开大为队友解控。二技能可以顶在前面吸收伤害。', '庄周本身伤害不高，集火射手而不是庄周；等他大招交出后再上控制。', 'uploads/wzry/video/113.jpg', 'https://video.canyon-guide.example/wzry/hero/113.mp4', '0', '8888', '288', '', '112,169,111', '141,152,142', '150,153,131', '逍遥幻梦');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (115, '高渐离', 'uploads/wzry/hero/115-head.jpg', 'uploads/wzry/hero/115-small.jpg', 'uploads/wzry/hero/115-big.jpg', '2', '4', '1', '8', '3', '高渐离以琴为剑，用音乐反抗不公。他的琴声时而激昂时而悲凉，每一个音符都是战斗的号角。', '1211,1213,1411', '1217,1415,1215', '1415,1218,1223,1225,1220,1221', '高渐离需要血量冲进人群，进化水晶和噬神之书兼顾伤害与生存，痛苦面具提高持续伤害。', '开启大招冲进敌阵，持续输出伤害。二技能加速，可以跟进或逃离。', '高渐离需要贴近，控制和减速能让他无法靠近，集火击杀。', 'uploads/wzry/video/115.jpg', 'https://video.canyon-guide.example/wzry/hero/115.mp4', '0', '13888', '388', '', '113,184,168', '112,169,132', '131,150,153', '叛逆吟游');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (116, '阿轲', 'uploads/wzry/hero/116-head.jpg', 'uploads/wzry/hero/116-small.jpg', 'uploads/wzry/hero/116-big.jpg', '4', '3', '9', '6', '6', '阿轲是一名刺客，她相信信念能让自己变得强大。她的刀从背后而来，悄无声息。', '1511,1111', '1513,1412,1119', '1513,1412,1128,1122,1129,1133', '阿轲依赖暴击，无尽战刃和宗师之力提高爆发，名刀·司命提高容错。', '绕到敌人背后，用大招瞬移到目标身后，快速击杀后隐身撤离。', '阿轲身板脆，控制住她就能击杀；插眼防止她偷袭。', 'uploads/wzry/video/116.jpg', 'https://video.canyon-guide.example/wzry/hero/116.mp4', '0', '18888', '588', '', '156,113,191', '132,109,106', '168,133,105', '信念之刃');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (117, '钟无艳', 'uploads/wzry/hero/117-head.jpg', 'uploads/wzry/hero/117-small.jpg', 'uploads/wzry/hero/117-big.jpg', '1,3', '8', '6', '5', '3', '钟无艳相貌平平，却凭一身力气和毫不退缩的勇气赢得了所有人的尊敬。', '1111,1311,1411', '1119,1412,1315', '1412,1128,1323,1324,1133,1123', '钟无艳适合出肉装，力量腰带和不祥征兆能让她在团战中反复旋转，抵抗之靴减少控制。', '二技能旋转免疫控制，冲进后排后用大招摔住核心输出，配合队友集火。', '钟无艳需要贴近才能控人，保持距离用远程消耗她。', 'uploads/wzry/video/117.jpg', 'https://video.canyon-guide.example/wzry/hero/117.mp4', '0', '13888', '388', '', '109,152,156', '150,131,167', '169,112,132', '野蛮之锤');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (118, '孙膑', 'uploads/wzry/hero/118-head.jpg', 'uploads/wzry/hero/118-small.jpg', 'uploads/wzry/hero/118-big.jpg', '7,2', '4', '1', '7', '5', '孙膑是鬼谷子的弟子，精通时间的奥秘。他能让时光倒流，把伙伴从危险中救回。', '1311,1313,1411', '1318,1413,1317', '1413,1325,1328,1322,1327,1324', '孙膑依赖冷却和法术攻击，冷静之靴和圣杯让他能频繁施放技能。', '一技能延迟爆炸需要预判，大招在团战中让队友回复生命。', '孙膑本身很脆，刺客绕后即可击杀。', 'uploads/wzry/video/118.jpg', 'https://video.canyon-guide.example/wzry/hero/118.mp4', '0', '18888', '588', '', '169,112,131', '153,116,129', '110,141,142', '逆流之时');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (120, '白起', 'uploads/wzry/hero/120-head.jpg', 'uploads/wzry/hero/120-small.jpg', 'uploads/wzry/hero/120-big.jpg', '3', '9', '4', '6', '4', '白起是一件被制造出来的兵器，他不懂恐惧，也不懂退缩，只知道守护身后的同伴。', '1311,1312,1411', '1316,1412,1317', '1412,1321,1322,1323,1324,1327', '白起适合肉装，霸者重装和魔女斗篷让他能承受大量伤害。', '二技能嘲讽周围敌人，大招把目标拉到身边，配合队友集火。', '白起嘲讽后要避开他，远程消耗他。', 'uploads/wzry/video/120.jpg', 'https://video.canyon-guide.example/wzry/hero/120.mp4', '0', '13888', '388', '', '169,112,111', '131,150,116', '169,112,109', '最终兵器');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (123, '吕布', 'uploads/wzry/hero/123-head.jpg', 'uploads/wzry/hero/123-small.jpg', 'uploads/wzry/hero/123-big.jpg', '1,3', '7', '7', '6', '5', '吕布是王者大陆最强大的武将之一，却被自己的力量所困。他的方天画戟所到之处，千军辟易。', '1111,1311,1411', '1119,1412,1315', '1412,1128,1323,1324,1133,1123', '吕布兼顾输出与生存，宗师之力和暗影战斧是核心，后期红莲斗篷让他能在人群中站更久。', '大招跃入敌阵后释放一技能，二技能拉回逃跑的敌人。控制好节奏，持续输出比爆发更重要。', '吕布大招期间伤害极高，提前拉开；注意保持距离，用减速限制他的追击。', 'uploads/wzry/video/123.jpg', 'https://video.canyon-guide.example/wzry/hero/123.mp4', '0', '18888', '588', '', '141,184,168', '166,129,144', '152,141,118', '无双之魔');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (126, '夏侯惇', 'uploads/wzry/hero/126-head.jpg', 'uploads/wzry/hero/126-small.jpg', 'uploads/wzry/hero/126-big.jpg', '1,3', '8', '6', '5', '4', '夏侯惇是一名勇猛的将领，他在战场上从不退缩，一身伤疤是他荣誉的勋章。', '1111,1311,1411', '1119,1412,1315', '1412,1128,1324,1133,1123,1323', '夏侯惇适合肉装，力量腰带和不祥征兆让他能在团战中站更久。', '二技能突进，一技能减速，大招在人群中回复生命。', '夏侯惇血量高，但输出不足，用持续消耗对付他。', 'uploads/wzry/video/126.jpg', 'https://video.canyon-guide.example/wzry/hero/126.mp4', '0', '13888', '388', '', '152,184,191', '133,109,142', '132,113,117', '不羁之风');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (128, '曹操', 'uploads/wzry/hero/128-head.jpg', 'uploads/wzry/hero/128-small.jpg', 'uploads/wzry/hero/128-big.jpg', '1', '6', '7', '6', '4', '曹操野心勃勃，他相信只有强者才能带来秩序。他的剑既能杀敌，也能夺取敌人的生命。', '1111,1311,1411', '1119,1412,1315', '1412,1128,1123,1323,1324,1133', '曹操依赖吸血和技能伤害，泣血之刃和暗影战斧提高续航与伤害。', '大招开启后持续输出，二技能突进追击或逃跑。', '曹操依赖吸血，带制裁之刃削减他的回复。', 'uploads/wzry/video/128.jpg', 'https://video.canyon-guide.example/wzry/hero/128.mp4', '0', '18888', '588', '', '156,152,191', '156,196,169', '141,118,152', '魏武帝');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (129, '典韦', 'uploads/wzry/hero/129-head.jpg', 'uploads/wzry/hero/129-small.jpg', 'uploads/wzry/hero/129-big.jpg', '1', '7', '7', '4', '3', '典韦力大无穷，手持双斧冲锋在前。他不懂计谋，只知道为主公挡下每一次攻击。', '1111,1311,1411', '1119,1412,1315', '1412,1128,1323,1324,1133,1123', '典韦越打越强，泣血之刃保证续航，暗影战斧和破军提高伤害，后期补反甲或魔女斗篷。', '利用一技能加速找机会切入，大招跃到人群中晕住对手，嗜血期间尽量打满伤害。', '典韦依赖近身，控制和减速能限制他；别在他大招期间硬拼。', 'uploads/wzry/video/129.jpg', 'https://video.canyon-guide.example/wzry/hero/129.mp4', '0', '13888', '388', '', '501,113,184', '112,169,109', '152,169,132', '狂战士');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (131, '李白', 'uploads/wzry/hero/131-head.jpg', 'uploads/wzry/hero/131-small.jpg', 'uploads/wzry/hero/131-big.jpg', '4', '3', '7', '8', '9', '李白嗜酒好剑，行走江湖只求快意。他的剑法潇洒不羁，一挥之间便是满地的青莲剑影。', '1511,1111', '1513,1412,1119', '1513,1412,1129,1133,1128,1122', '打野刀起步保证刷野速度，暗影战斧和破军让大招能秒杀后排，名刀·司命提高容错。', '先用普攻叠被动，一技能进场、大招躲关键技能，再用一技能第二段撤离。节奏比操作更重要。', '李白大招期间无法被选中，但之前必须叠满被动；提前用控制技能打断他进场。', 'uploads/wzry/video/131.jpg', 'https://video.canyon-guide.example/wzry/hero/131.mp4', '1888', '18888', '588', '', '156,113,118', '169,112,109', '141,105,117', '青莲剑仙');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (132, '马可波罗', 'uploads/wzry/hero/132-head.jpg', 'uploads/wzry/hero/132-small.jpg', 'uploads/wzry/hero/132-big.jpg', '5', '4', '8', '6', '7', '马可波罗从遥远的西方来到王者大陆，他的枪法华丽，每一次旅途都是一场冒险。', '1112,1411', '1117,1416,1116', '1416,1121,1122,1132,1127,1133', '马可波罗依赖攻速触发印记，纯净苍穹和影刃是核心，后期补足防御即可。', '二技能进场后开启大招，把所有伤害倾泻在敌人身上，注意保留二技能撤退。', '马可波罗大招期间站位固定，控制打断他的输出。', 'uploads/wzry/video/132.jpg', 'https://video.canyon-guide.example/wzry/hero/132.mp4', '0', '18888', '588', '', '168,186', '169,112,135', '153,167,150', '远游之枪');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (133, '狄仁杰', 'uploads/wzry/hero/133-head.jpg', 'uploads/wzry/hero/133-small.jpg', 'uploads/wzry/hero/133-big.jpg', '5', '4', '8', '6', '3', '狄仁杰是长安城最精明的断案大师，从不放过任何蛛丝马迹。他的令牌就是法律的象征。', '1112,1411', '1117,1416,1116', '1416,1121,1132,1127,1133,1122', '狄仁杰依赖攻速和暴击，影刃和狂暴双刃提高输出，二技能解控让他对刺客更安全。', '二技能解控保命，大招眩晕配合队友集火，保持在后排持续输出。', '狄仁杰解控后很脆弱，等他交出二技能再控制。', 'uploads/wzry/video/133.jpg', 'https://video.canyon-guide.example/wzry/hero/133.mp4', '0', '13888', '388', '', '168,113', '135,105,129', '190,153,131', '断案大师');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (134, '达摩', 'uploads/wzry/hero/134-head.jpg', 'uploads/wzry/hero/134-small.jpg', 'uploads/wzry/hero/134-big.jpg', '1,3', '7', '6', '6', '5', '达摩是一位远道而来的僧人，他以拳悟道，心中只有慈悲与修行。', '1111,1311,1411', '1119,1412,1315', '1412,1128,1324,1133,1123,1323', '达摩适合半肉出装，暗影战斧和宗师之力提高伤害，后期补足双防即可。', '一技能突进，二技能击飞，大招把敌人踢回己方阵营。', '达摩需要近身，远程消耗即可克制。', 'uploads/wzry/video/134.jpg', 'https://video.canyon-guide.example/wzry/hero/134.mp4', '0', '13888', '388', '', '156,152,109', '106,110,156', '113,117,141', '拳僧');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (135, '项羽', 'uploads/wzry/hero/135-head.jpg', 'uploads/wzry/hero/135-small.jpg', 'uploads/wzry/hero/135-big.jpg', '3', '9', '5', '5', '3', '项羽力能扛鼎，是天生的霸王。他的字典里没有退路，每一次冲锋都带着不死不休的决心。', '1311,1312,1411', '1316,1412,1317', '1412,1321,1322,1323,1324,1327', '项羽是前排，先做力量腰带和布甲，后期霸者重装和不祥征兆让他在团战中坚持更久。', '一技能把敌人推进己方阵营或撞墙眩晕，大招用于收割。保护好后排比击杀更重要。', '项羽的控制多靠一技能，绕开冲锋方向，用远程技能消耗他。', 'uploads/wzry/video/135.jpg', 'https://video.canyon-guide.example/wzry/hero/135.mp4', '0', '18888', '588', '', '111,112,169', '150,131,129', '112,169,109', '霸王');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (139, '老夫子', 'uploads/wzry/hero/139-head.jpg', 'uploads/wzry/hero/139-small.jpg', 'uploads/wzry/hero/139-big.jpg', '1', '6', '6', '6', '5', '老夫子是稷下学院的老师，虽然年纪大了，却依然精神矍铄。他的戒尺打在谁身上，谁就得乖乖听课。', '1111,1311,1411', '1119,1412,1315', '1412,1128,1323,1324,1133,1123', '老夫子依赖普攻，急速战靴和宗师之力提高他的持续输出能力。', '大招锁定单个敌人，把他困在身边，配合普攻快速击杀。', '老夫子大招需要近身，被锁定时找队友帮忙。', 'uploads/wzry/video/139.jpg', 'https://video.canyon-guide.example/wzry/hero/139.mp4', '0', '13888', '388', '', '166,113,191', '169,112,133', '135,144,105', '万古长明');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (140, '关羽', 'uploads/wzry/hero/140-head.jpg', 'uploads/wzry/hero/140-small.jpg', 'uploads/wzry/hero/140-big.jpg', '1,3', '7', '8', '5', '9', '关羽被后人尊为武圣，义薄云天。他骑着赤兔马纵横沙场，把敌人推回自己想要的位置。', '1111,1311,1411', '1119,1412,1315', '1412,1128,1324,1133,1123,1323', '关羽需要移速与生存，暗影战斧和红莲斗篷都能提高他的续航，名刀·司命增加容错。', '在边路绕后冲锋，把敌人推向己方阵营。关羽的关键在于冲锋路线，而不是硬碰硬。', '关羽在冲锋前很脆弱，保持阵型紧凑，别让他从侧面推散后排。', 'uploads/wzry/video/140.jpg', 'https://video.canyon-guide.example/wzry/hero/140.mp4', '0', '18888', '688', '', '191,156,190', '133,109,142', '105,117,168', '一骑当千');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (141, '貂蝉', 'uploads/wzry/hero/141-head.jpg', 'uploads/wzry/hero/141-small.jpg', 'uploads/wzry/hero/141-big.jpg', '2,4', '4', '1', '8', '8', '貂蝉舞姿绝世，却把自己的命运握在手中。她的舞蹈是最美的表演，也是最致命的陷阱。', '1211,1213,1411', '1217,1415,1215', '1415,1218,1220,1221,1223,1225', '貂蝉依赖冷却和续航，冷静之靴和痛苦面具必不可少，后期噬神之书保证持续作战。', '开大后在花阵中来回位移，叠满花印回复生命，持续消耗对手。', '貂蝉依赖持续回复，带梦魇之牙削弱她，瞬间爆发比持续消耗更有效。', 'uploads/wzry/video/141.jpg', 'https://video.canyon-guide.example/wzry/hero/141.mp4', '0', '18888', '588', '', '123,166,168', '135,144,166', '152,109,118', '绝世舞姬');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (142, '安琪拉', 'uploads/wzry/hero/142-head.jpg', 'uploads/wzry/hero/142-small.jpg', 'uploads/wzry/hero/142-big.jpg', '2', '3', '1', '8', '3', '安琪拉是魔法学院最用功的学生，梦想成为最强的法师。她的火焰魔法热情得就像她本人一样。', '1211,1213,1411', '1217,1415,1215', '1415,1218,1221,1223,1225,1220', '安琪拉伤害集中于技能，秘法之靴加穿透，虚无法杖和博学者之怒提升一套爆发。', '先用二技能晕眩，再接大招与一技能。站位靠后，避免被刺客贴身。', '安琪拉大招期间行动受限，用位移技能靠近后击杀；魔女斗篷很有效。', 'uploads/wzry/video/142.jpg', 'https://video.canyon-guide.example/wzry/hero/142.mp4', '0', '8888', '288', '', '113,168,166', '135,105,144', '150,131,153', '魔法少女');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (144, '程咬金', 'uploads/wzry/hero/144-head.jpg', 'uploads/wzry/hero/144-small.jpg', 'uploads/wzry/hero/144-big.jpg', '3,1', '9', '6', '4', '2', '程咬金嗓门洪亮、性格豪爽，一对大斧在手，总能在最危险的时候活下来。', '1311,1312,1411', '1316,1412,1317', '1412,1321,1324,1327,1322,1323', '程咬金依赖血量和回复，力量腰带与霸者重装是核心，红莲斗篷让他能持续消耗敌人。', '边路对线多用二技能回血，大招是他最好的保命手段，别过早交出。', '程咬金回复强但控制弱，带制裁之刃或梦魇之牙削减他的回复。', 'uploads/wzry/video/144.jpg', 'https://video.canyon-guide.example/wzry/hero/144.mp4', '0', '13888', '388', '', '184,186,191', '129,123,166', '141,152,109', '热烈之斧');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (150, '韩信', 'uploads/wzry/hero/150-head.jpg', 'uploads/wzry/hero/150-small.jpg', 'uploads/wzry/hero/150-big.jpg', '4', '3', '7', '6', '9', '韩信曾受胯下之辱，却从未忘记心中的抱负。他以枪为伴，最擅长的就是出其不意地偷袭敌阵。', '1511,1111', '1513,1412,1119', '1513,1412,1128,1122,1129,1133', '韩信需要攻击与攻速兼顾，追击刀锋打野，暗影战斧和影刃让普攻与技能都能打出伤害。', '利用地图视野偷塔、绕后，一技能二段击飞接大招。韩信的价值在于牵制和切后排。', '韩信防御薄弱，打出控制他就失去作用；守塔时多注意他偷家。', 'uploads/wzry/video/150.jpg', 'https://video.canyon-guide.example/wzry/hero/150.mp4', '0', '18888', '588', '', '156,184,118', '112,169,111', '141,113,117', '国士无双');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (152, '王昭君', 'uploads/wzry/hero/152-head.jpg', 'uploads/wzry/hero/152-small.jpg', 'uploads/wzry/hero/152-big.jpg', '2', '3', '1', '8', '4', '王昭君远嫁北方，把思乡之情都化作冰雪。她的法术冷冽无情，能冻住整片战场。', '1211,1213,1411', '1217,1415,1215', '1415,1218,1221,1223,1225,1220', '王昭君需要控制与爆发，回响之杖和痛苦面具提高团战伤害，冷静之靴缩短冰冻冷却。', '大招覆盖敌方集中区域，再用二技能冰冻；团战中站好位置，冰冻命中多人即可。', '王昭君没有位移，避开她的大招范围，二技能冰冻前会有预警，看到就走。', 'uploads/wzry/video/152.jpg', 'https://video.canyon-guide.example/wzry/hero/152.mp4', '0', '13888', '388', '', '107,166,140', '169,112,135', '190,141,153', '冰雪之华');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (153, '兰陵王', 'uploads/wzry/hero/153-head.jpg', 'uploads/wzry/hero/153-small.jpg', 'uploads/wzry/hero/153-big.jpg', '4', '3', '8', '6', '7', '兰陵王戴着面具隐藏自己的身份，他是暗夜中的刀锋，总在敌人最意想不到的时候出现。', '1511,1111', '1513,1412,1119', '1513,1412,1129,1133,1128,1122', '兰陵王依赖物理攻击，暗影战斧和破军提高伤害，打野刀提高刷野效率。', '开启大招隐身接近敌人，用二技能突进和一技能输出，快速击杀后排。', '兰陵王隐身时会有痕迹，插眼防止他偷袭，控制住他就能击杀。', 'uploads/wzry/video/153.jpg', 'https://video.canyon-guide.example/wzry/hero/153.mp4', '0', '18888', '588', '', '156,113,191', '106,142,152', '105,117,135', '暗影刀锋');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (154, '花木兰', 'uploads/wzry/hero/154-head.jpg', 'uploads/wzry/hero/154-small.jpg', 'uploads/wzry/hero/154-big.jpg', '1,4', '6', '8', '6', '9', '花木兰替父从军，十二年沙场征战，从未让人发现她的身份。她的剑法刚柔并济，进退有度。', '1111,1311,1411', '1119,1412,1315', '1412,1128,1123,1323,1324,1133', '花木兰需要攻击与冷却，暗影战斧和破军提高伤害，后期一件防装保证能打出连招。', '轻剑进场收割，重剑控制坦克，切换形态时注意技能冷却。', '花木兰依赖连招，用控制打断她的节奏，打出伤害前拉开距离。', 'uploads/wzry/video/154.jpg', 'https://video.canyon-guide.example/wzry/hero/154.mp4', '1888', '18888', '688', '', '156,191,186', '112,133,109', '132,113,117', '传说之刃');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (156, '张良', 'uploads/wzry/hero/156-head.jpg', 'uploads/wzry/hero/156-small.jpg', 'uploads/wzry/hero/156-big.jpg', '2', '4', '1', '8', '5', '张良是一位饱读诗书的学者，他用文字为武器，压制一切叛逆。', '1211,1213,1411', '1217,1415,1215', '1415,1218,1221,1223,1225,1220', '张良的大招依赖法术攻击，博学者之怒和虚无法杖提高伤害，冷静之靴缩短冷却。', '大招压制敌方核心，配合队友集火，一技能封路阻止敌人逃跑。', '张良大招需要近距离锁定，保持距离可以避开。', 'uploads/wzry/video/156.jpg', 'https://video.canyon-guide.example/wzry/hero/156.mp4', '0', '18888', '588', '', '131,150,107', '129,126,117', '116,167,195', '言灵之书');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (166, '亚瑟', 'uploads/wzry/hero/166-head.jpg', 'uploads/wzry/hero/166-small.jpg', 'uploads/wzry/hero/166-big.jpg', '1,3', '8', '6', '4', '2', '亚瑟出身骑士世家，手中的圣剑只为守护而出鞘。他相信誓言的分量，哪怕孤身面对千军，也要把同伴挡在身后。', '1111,1311,1411', '1119,1412,1315', '1412,1128,1324,1133,1123,1323', '前期用铁剑和红玛瑙保证对线，中期暗影战斧提供攻击与冷却，后期补足双防就能在团战里站得住。', '一技能开团先沉默关键目标，二技能贴身转圈，残血敌人交给大招收尾。新手多练走位，尽量别被风筝。', '亚瑟没有位移以外的逃生手段，保持距离用控制限制他，等一技能交掉后再反打。', 'uploads/wzry/video/166.jpg', 'https://video.canyon-guide.example/wzry/hero/166.mp4', '0', '', '0', '完成新手引导赠送', '184,501,113', '109,112,142', '123,129,167', '圣骑之力');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (167, '孙悟空', 'uploads/wzry/hero/167-head.jpg', 'uploads/wzry/hero/167-small.jpg', 'uploads/wzry/hero/167-big.jpg', '4,1', '4', '8', '6', '6', '孙悟空从石头中诞生，天不怕地不怕。金箍棒在手，他敢和任何对手较量。', '1511,1111', '1513,1412,1119', '1513,1412,1128,1122,1129,1133', '孙悟空依赖暴击，无尽战刃和宗师之力让他的暴击伤害极高，名刀·司命提高容错。', '二技能突进，一技能护盾吸收伤害，大招击飞后接普攻。快速击杀后排是他的目的。', '孙悟空依赖暴击，出布甲和反伤刺甲减少他的爆发。', 'uploads/wzry/video/167.jpg', 'https://video.canyon-guide.example/wzry/hero/167.mp4', '0', '18888', '588', '', '156,191,118', '169,112,109', '105,117,113', '齐天大圣');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (168, '牛魔', 'uploads/wzry/hero/168-head.jpg', 'uploads/wzry/hero/168-small.jpg', 'uploads/wzry/hero/168-big.jpg', '7,3', '9', '2', '6', '3', '牛魔是部落的酋长，他力大无穷，用身体为族人挡住一切危险。', '1311,1313,1411', '1318,1413,1317', '1413,1325,1324,1328,1322,1327', '牛魔适合肉装，魔女斗篷和不祥征兆让他能在团战中反复开团。', '一技能击飞，大招开团，关键时刻保护射手。', '牛魔血量高但伤害不足，绕开他集火后排。', 'uploads/wzry/video/168.jpg', 'https://video.canyon-guide.example/wzry/hero/168.mp4', '0', '13888', '388', '', '169,112,111', '153,116,129', '152,153,116', '精英酋长');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (169, '后羿', 'uploads/wzry/hero/169-head.jpg', 'uploads/wzry/hero/169-small.jpg', 'uploads/wzry/hero/169-big.jpg', '5', '3', '9', '5', '3', '后羿本是射落烈日的英雄，因射日之功被尊为半神。他的箭从不落空，就像他守护家园的决心。', '1112,1411', '1117,1416,1116', '1416,1121,1127,1133,1122,1132', '多重箭矢配合攻速装收益很高，狂暴双刃和无尽战刃是主要输出，末世能打穿前排。', '大招可以远距离开团或支援，一技能开启后的持续输出是他的强项。团战注意躲在前排之后。', '后羿没有位移，用控制技能打断他的输出节奏，开团时第一时间找到他。', 'uploads/wzry/video/169.jpg', 'https://video.canyon-guide.example/wzry/hero/169.mp4', '0', '13888', '388', '', '168,184,113', '105,135,117', '150,131,116', '半神之弓');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (184, '蔡文姬', 'uploads/wzry/hero/184-head.jpg', 'uploads/wzry/hero/184-small.jpg', 'uploads/wzry/hero/184-big.jpg', '7', '4', '1', '6', '2', '蔡文姬自幼学琴，她的琴声能抚平伤痛，也能唤醒斗志。她坚信音乐能让世界变得更好。', '1311,1313,1411', '1318,1413,1317', '1413,1325,1327,1324,1328,1322', '蔡文姬依赖冷却和血量，冷静之靴和魔女斗篷让她更能站得住，极寒风暴限制敌人攻速。', '跟在射手身边，二技能眩晕冲来的敌人，大招为队友持续回复。', '蔡文姬回复能力强，带制裁之刃和梦魇之牙，优先集火她。', 'uploads/wzry/video/184.jpg', 'https://video.canyon-guide.example/wzry/hero/184.mp4', '0', '8888', '288', '', '169,112,111', '153,116,129', '190,110,141', '天籁弦音');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (186, '太乙真人', 'uploads/wzry/hero/186-head.jpg', 'uploads/wzry/hero/186-small.jpg', 'uploads/wzry/hero/186-big.jpg', '7,3', '7', '2', '6', '4', '太乙真人是炼金大师，鼓捣着各种稀奇古怪的丹药。他能把倒下的伙伴从死亡边缘拉回来。', '1311,1313,1411', '1318,1413,1317', '1413,1325,1324,1328,1322,1327', '太乙真人需要血量和冷却，魔女斗篷和极寒风暴能提高他在团战中的作用。', '跟在核心输出身边，关键时刻用大招复活队友，一技能击飞冲来的敌人。', '太乙真人的大招能复活队友，先击杀他再集火其他人。', 'uploads/wzry/video/186.jpg', 'https://video.canyon-guide.example/wzry/hero/186.mp4', '0', '13888', '388', '', '169,112,111', '123,131,150', '152,153,116', '炼金大师');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (189, '鬼谷子', 'uploads/wzry/hero/189-head.jpg', 'uploads/wzry/hero/189-small.jpg', 'uploads/wzry/hero/189-big.jpg', '7', '5', '1', '7', '6', '鬼谷子隐居山林，收了许多徒弟。他行事神秘，总能在不知不觉中扭转战局。', '1311,1313,1411', '1318,1413,1317', '1413,1325,1328,1322,1327,1324', '鬼谷子需要移速和冷却，冷静之靴和极寒风暴让他能频繁开团。', '二技能隐身接近敌人，大招拉住多人，配合队友集火。', '鬼谷子隐身后会有脚步声，提前插眼防止他偷袭。', 'uploads/wzry/video/189.jpg', 'https://video.canyon-guide.example/wzry/hero/189.mp4', '0', '13888', '388', '', '169,112,111', '129,144,123', '142,152,153', '万物有灵');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (190, '诸葛亮', 'uploads/wzry/hero/190-head.jpg', 'uploads/wzry/hero/190-small.jpg', 'uploads/wzry/hero/190-big.jpg', '2,4', '3', '1', '8', '7', '诸葛亮自幼熟读兵书，精通术数与机关。他从不轻易出手，一旦出手必定谋定而后动。', '1211,1213,1411', '1217,1415,1215', '1415,1218,1220,1221,1223,1225', '诸葛亮前期打野用符文大剑，后期博学者之怒与痛苦面具让大招能连续收割。', '二技能位移进场，一技能打出伤害，大招收割残血。击杀后立刻再次释放大招。', '诸葛亮大招依赖锁定，保持血量，不要在残血时接近他。', 'uploads/wzry/video/190.jpg', 'https://video.canyon-guide.example/wzry/hero/190.mp4', '1888', '18888', '588', '', '140,168,166', '129,126,117', '167,195,107', '绝代智谋');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (191, '大乔', 'uploads/wzry/hero/191-head.jpg', 'uploads/wzry/hero/191-small.jpg', 'uploads/wzry/hero/191-big.jpg', '7', '4', '1', '7', '8', '大乔是江东最温柔的姐姐，守护着每一位同伴。她能召唤海潮，也能为同伴打开回家的门。', '1311,1313,1411', '1318,1413,1317', '1413,1325,1324,1328,1322,1327', '大乔需要冷却和移速，冷静之靴和魔女斗篷提高她的团战能力。', '大招为队友打开传送门，二技能配合队友撤离或回城支援。', '大乔单独行动很弱，传送门开启时注意追击残血敌人。', 'uploads/wzry/video/191.jpg', 'https://video.canyon-guide.example/wzry/hero/191.mp4', '0', '18888', '588', '', '111,150,131', '129,144,123', '141,142,152', '沧海之曜');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (193, '铠', 'uploads/wzry/hero/193-head.jpg', 'uploads/wzry/hero/193-small.jpg', 'uploads/wzry/hero/193-big.jpg', '1', '6', '8', '5', '5', '铠身披魔铠，却从未被黑暗吞噬。他守护着长城，用刀刃斩断一切威胁。', '1111,1311,1411', '1119,1412,1315', '1412,1128,1324,1133,1123,1323', '铠依赖普攻和技能伤害，暗影战斧和宗师之力是核心，后期补足双防。', '大招开启后冲进人群，持续输出，一技能追击残血敌人。', '铠需要近身，控制和减速能限制他。', 'uploads/wzry/video/193.jpg', 'https://video.canyon-guide.example/wzry/hero/193.mp4', '0', '18888', '588', '', '156,113,191', '142,106,110', '141,152,118', '破灭刃锋');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (195, '百里玄策', 'uploads/wzry/hero/195-head.jpg', 'uploads/wzry/hero/195-small.jpg', 'uploads/wzry/hero/195-big.jpg', '4', '3', '8', '6', '8', '百里玄策是百里守约的弟弟，他天性狂野，用钩镰在战场上自由穿梭。', '1511,1111', '1513,1412,1119', '1513,1412,1128,1122,1129,1133', '百里玄策依赖物理攻击，暗影战斧和破军提高伤害，名刀·司命提高容错。', '三技能钩中敌人后接一技能连招，击杀后刷新技能继续收割。', '百里玄策需要钩中目标，站在队友身后，避免被钩。', 'uploads/wzry/video/195.jpg', 'https://video.canyon-guide.example/wzry/hero/195.mp4', '0', '18888', '588', '', '168,113,191', '169,112,111', '117,135,113', '嚣狂之镰');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (196, '百里守约', 'uploads/wzry/hero/196-head.jpg', 'uploads/wzry/hero/196-small.jpg', 'uploads/wzry/hero/196-big.jpg', '5,4', '3', '9', '6', '8', '百里守约是长城守卫军最优秀的狙击手，他沉默少语，只用子弹说话。', '1112,1411', '1117,1416,1116', '1416,1121,1132,1127,1133,1122', '百里守约需要物理攻击和穿透，无尽战刃和破军让远程狙击伤害最大。', '用一技能在草丛和河道布下视野，发现目标后远距离蓄力狙击，被近身时用大招翻滚拉开。', '百里守约近身能力差，贴近即可击杀。', 'uploads/wzry/video/196.jpg', 'https://video.canyon-guide.example/wzry/hero/196.mp4', '1888', '18888', '588', '', '168,113,191', '169,112,133', '116,167,195', '静谧之眼');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (199, '公孙离', 'uploads/wzry/hero/199-head.jpg', 'uploads/wzry/hero/199-small.jpg', 'uploads/wzry/hero/199-big.jpg', '5', '3', '8', '7', '8', '公孙离是长安城的舞者，她的舞姿轻盈如风。她用伞作为武器，在战场上翩翩起舞。', '1112,1411', '1117,1416,1116', '1416,1121,1127,1133,1122,1132', '公孙离依赖攻速和暴击，纯净苍穹和影刃提高输出，急速战靴提高攻速。', '二技能的伞是她的退路，先把伞放在安全位置再上前输出，遇到突进立刻回到伞边。', '公孙离位移多但很脆，控制住她就能击杀。', 'uploads/wzry/video/199.jpg', 'https://video.canyon-guide.example/wzry/hero/199.mp4', '0', '18888', '588', '', '168,113,191', '169,112,133', '116,167,195', '幻舞玲珑');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (501, '明世隐', 'uploads/wzry/hero/501-head.jpg', 'uploads/wzry/hero/501-small.jpg', 'uploads/wzry/hero/501-big.jpg', '7', '4', '2', '7', '5', '明世隐是一名神秘的占卜师，他能看见命运的丝线，也能悄悄拨动它们。', '1311,1313,1411', '1318,1413,1317', '1413,1325,1327,1324,1328,1322', '明世隐需要冷却和血量，冷静之靴和极寒风暴让他的连接更持久。', '连接队友提高输出，连接敌人减速，注意保持连接距离。', '明世隐依赖连接，击杀被他连接的队友即可打断。', 'uploads/wzry/video/501.jpg', 'https://video.canyon-guide.example/wzry/hero/501.mp4', '0', '18888', '588', '', '169,129,167', '150,107,153', '152,141,142', '灵魂劫卜');
CREATE TABLE tp_wzry_heroskill (
  id INTEGER PRIMARY KEY,
  name TEXT,
  hero_id TEXT,
  icon_ossdata TEXT,
  skill_desc TEXT
);
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1051, '勇士之魂', '105', 'uploads/wzry/skill/1051.png', '被动：受到控制时获得护盾。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1052, '冲撞之墙', '105', 'uploads/wzry/skill/1052.png', '向前冲撞，击飞路径上的敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1053, '正义豪腕', '105', 'uploads/wzry/skill/1053.png', '挥拳攻击周围敌人，造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1054, '爆轰', '105', 'uploads/wzry/skill/1054.png', '跃向空中，砸落地面击飞周围敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1061, '恋之微风', '106', 'uploads/wzry/skill/1061.png', '被动：技能命中敌人后获得短暂加速。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1062, '绽放之舞', '106', 'uploads/wzry/skill/1062.png', '扔出一把扇子，飞出后再飞回，往返都造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1063, '甜蜜恋风', '106', 'uploads/wzry/skill/1063.png', '召唤一阵旋风，击飞范围内的敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1064, '星华缭乱', '106', 'uploads/wzry/skill/1064.png', '召唤流星，持续攻击附近的敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1071, '龙鸣', '107', 'uploads/wzry/skill/1071.png', '被动：生命越低获得的物理防御越高。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1072, '惊雷之龙', '107', 'uploads/wzry/skill/1072.png', '短暂加速并突进，下一次普通攻击造成额外伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1073, '破云之龙', '107', 'uploads/wzry/skill/1073.png', '连续挥枪攻击前方，最后一击造成击飞。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1074, '天翔之龙', '107', 'uploads/wzry/skill/1074.png', '跃向空中然后重击地面，对区域内的敌人造成伤害和击飞。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1091, '失心', '109', 'uploads/wzry/skill/1091.png', '被动：技能命中后降低目标的法术防御。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1092, '灵魂冲击', '109', 'uploads/wzry/skill/1092.png', '向前方放出一道法术冲击，对路径上的敌人造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1093, '偶像魅力', '109', 'uploads/wzry/skill/1093.png', '向目标投出爱心，命中后造成伤害并使其短暂眩晕。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1094, '女王崇拜', '109', 'uploads/wzry/skill/1094.png', '召唤多枚狐火，自动攻击附近的敌人，单体目标承受全部伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1101, '王者审判', '110', 'uploads/wzry/skill/1101.png', '被动：普通攻击伤害随法术攻击提高。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1102, '王者惩戒', '110', 'uploads/wzry/skill/1102.png', '召唤剑阵，向前方发射飞剑。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1103, '王者守御', '110', 'uploads/wzry/skill/1103.png', '在指定位置召唤飞剑，自动攻击敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1104, '万剑归宗', '110', 'uploads/wzry/skill/1104.png', '召唤飞剑，向前方持续发射。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1111, '活力迸发', '111', 'uploads/wzry/skill/1111.png', '被动：翻滚后下一次普通攻击附带额外伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1112, '翻滚突袭', '111', 'uploads/wzry/skill/1112.png', '向指定方向翻滚一段距离，下一次攻击伤害增强。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1113, '红莲炮', '111', 'uploads/wzry/skill/1113.png', '投掷一枚炸弹造成减速，并降低命中目标的防御。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1114, '究极弩炮', '111', 'uploads/wzry/skill/1114.png', '发射一发大炮，击退命中的敌人，并使一技能冷却缩短。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1121, '火力压制', '112', 'uploads/wzry/skill/1121.png', '被动：连续普通攻击后扫射一轮，造成大量伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1122, '河豚手雷', '112', 'uploads/wzry/skill/1122.png', '抛出一枚手雷造成范围伤害，并暴露命中的敌人视野。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1123, '无敌鲨嘴炮', '112', 'uploads/wzry/skill/1123.png', '发射一发导弹，击退命中的敌人并造成按其已损生命计算的伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1124, '空中支援', '112', 'uploads/wzry/skill/1124.png', '召唤飞艇，对选定方向的大片区域持续轰炸。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1131, '化蝶', '113', 'uploads/wzry/skill/1131.png', '被动：每隔一段时间为自己解除控制。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1132, '蝴蝶效应', '113', 'uploads/wzry/skill/1132.png', '减速前方的敌人，并使自己获得加速。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1133, '蝶恋花', '113', 'uploads/wzry/skill/1133.png', '对周围敌人造成持续伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1134, '天人合一', '113', 'uploads/wzry/skill/1134.png', '为附近友军解除控制，并使他们短暂免疫控制。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1151, '激昂', '115', 'uploads/wzry/skill/1151.png', '被动：技能命中敌人叠加层数，提高伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1152, '音浪冲击', '115', 'uploads/wzry/skill/1152.png', '向前方释放音浪，造成伤害并可再次释放。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1153, '离歌三叠', '115', 'uploads/wzry/skill/1153.png', '提高移动速度，并对身边敌人造成持续伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1154, '狂欢终章', '115', 'uploads/wzry/skill/1154.png', '演奏狂欢，对周围敌人造成持续伤害并提高防御。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1161, '刺杀', '116', 'uploads/wzry/skill/1161.png', '被动：从背后攻击时造成更高伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1162, '弧光', '116', 'uploads/wzry/skill/1162.png', '向前突进，对路径上的敌人造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1163, '瞬华', '116', 'uploads/wzry/skill/1163.png', '挥刀横扫，进入隐身状态。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1164, '死亡绽放', '116', 'uploads/wzry/skill/1164.png', '瞬移到目标身后，造成大量伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1171, '石化', '117', 'uploads/wzry/skill/1171.png', '被动：受到控制时反弹部分伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1172, '石破天惊', '117', 'uploads/wzry/skill/1172.png', '向前挥锤造成伤害和减速。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1173, '狂风之息', '117', 'uploads/wzry/skill/1173.png', '旋转大锤，期间免疫控制。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1174, '大地之怒', '117', 'uploads/wzry/skill/1174.png', '抓起目标并将其摔向地面，造成眩晕。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1181, '妙手回春', '118', 'uploads/wzry/skill/1181.png', '被动：技能命中后回复自身生命。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1182, '时空爆弹', '118', 'uploads/wzry/skill/1182.png', '向前方扔出炸弹，延迟后爆炸造成伤害和减速。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1183, '时光流逝', '118', 'uploads/wzry/skill/1183.png', '提高友军移动速度，并对身边敌人造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1184, '时空波动', '118', 'uploads/wzry/skill/1184.png', '让友军在一段时间内回溯生命。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1201, '最终兵器', '120', 'uploads/wzry/skill/1201.png', '被动：受到伤害后积累怒气，提高防御。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1202, '死神镰刀', '120', 'uploads/wzry/skill/1202.png', '挥动镰刀攻击前方敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1203, '傲慢嘲讽', '120', 'uploads/wzry/skill/1203.png', '嘲讽周围敌人，迫使他们攻击自己。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1204, '绝望之灾', '120', 'uploads/wzry/skill/1204.png', '锁定一名敌人，拉到自己身边。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1231, '狂意', '123', 'uploads/wzry/skill/1231.png', '被动：攻击造成的伤害转化为真实伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1232, '方天画斩', '123', 'uploads/wzry/skill/1232.png', '向前挥戟三次，每次都能造成伤害，最后一下造成控制。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1233, '贪狼之握', '123', 'uploads/wzry/skill/1233.png', '拉近目标并造成伤害，强化下一次普通攻击。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1234, '魔神降世', '123', 'uploads/wzry/skill/1234.png', '跃向空中砸落地面，落地后获得强化状态。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1261, '不羁之刃', '126', 'uploads/wzry/skill/1261.png', '被动：受到伤害时积累怒气。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1262, '豪气斩', '126', 'uploads/wzry/skill/1262.png', '向前方挥刀，造成伤害并减速。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1263, '龙卷闪', '126', 'uploads/wzry/skill/1263.png', '向指定方向位移，并造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1264, '鬼镰击', '126', 'uploads/wzry/skill/1264.png', '挥刀横扫周围，造成伤害并回复生命。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1281, '乱世枭雄', '128', 'uploads/wzry/skill/1281.png', '被动：技能伤害附带吸血。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1282, '三分之势', '128', 'uploads/wzry/skill/1282.png', '连续挥剑三次，每次都造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1283, '军令如山', '128', 'uploads/wzry/skill/1283.png', '向指定方向突进，对路径上的敌人造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1284, '夺魂之刃', '128', 'uploads/wzry/skill/1284.png', '获得吸血和攻击提升。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1291, '狂战', '129', 'uploads/wzry/skill/1291.png', '被动：击杀或助攻英雄后永久提升攻击力。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1292, '残暴', '129', 'uploads/wzry/skill/1292.png', '短时间内提高移动速度和攻击力。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1293, '狂热', '129', 'uploads/wzry/skill/1293.png', '挥斧重击周围的敌人，并降低其护甲。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1294, '嗜血', '129', 'uploads/wzry/skill/1294.png', '跃向敌人并晕眩周围的敌人，之后普通攻击可以吸血。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1311, '侠客行', '131', 'uploads/wzry/skill/1311.png', '被动：普通攻击叠满层数后可以施放大招。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1312, '将进酒', '131', 'uploads/wzry/skill/1312.png', '向前突进两次，每次都会对路径上的敌人造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1313, '神来之笔', '131', 'uploads/wzry/skill/1313.png', '在地面画出剑阵，短暂后对阵内和边缘的敌人造成伤害和控制。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1314, '青莲剑歌', '131', 'uploads/wzry/skill/1314.png', '进入无法被选中的状态，对附近的敌人连续斩击多次。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1321, '连锁反应', '132', 'uploads/wzry/skill/1321.png', '被动：技能与普攻叠加印记，叠满后造成真实伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1322, '华丽左轮', '132', 'uploads/wzry/skill/1322.png', '向前方扫射，造成多次伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1323, '漫游之枪', '132', 'uploads/wzry/skill/1323.png', '向指定方向位移，并对附近敌人射击。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1324, '狂热弹幕', '132', 'uploads/wzry/skill/1324.png', '原地旋转射击，对周围敌人造成持续伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1331, '迅捷', '133', 'uploads/wzry/skill/1331.png', '被动：普通攻击叠加攻击速度与移动速度。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1332, '六令追凶', '133', 'uploads/wzry/skill/1332.png', '向前方发射令牌，造成伤害并叠加印记。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1333, '逃脱', '133', 'uploads/wzry/skill/1333.png', '解除自身控制并获得短暂加速。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1334, '王朝密令', '133', 'uploads/wzry/skill/1334.png', '向前方发射密令，命中后眩晕敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1341, '真言·明心', '134', 'uploads/wzry/skill/1341.png', '被动：释放技能后强化下一次普通攻击。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1342, '真言·心经', '134', 'uploads/wzry/skill/1342.png', '向前突进，对路径上的敌人造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1343, '真言·无相', '134', 'uploads/wzry/skill/1343.png', '向前出拳，短暂击飞敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1344, '真言·普渡', '134', 'uploads/wzry/skill/1344.png', '把敌人踢向指定方向，撞到其他敌人时一并伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1351, '执拗', '135', 'uploads/wzry/skill/1351.png', '被动：生命越低受到的伤害越少。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1352, '无畏冲锋', '135', 'uploads/wzry/skill/1352.png', '向前冲锋，可以推动路径上的敌人，撞墙时眩晕。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1353, '破釜沉舟', '135', 'uploads/wzry/skill/1353.png', '重击地面，对周围敌人造成伤害并减速。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1354, '霸王斩', '135', 'uploads/wzry/skill/1354.png', '蓄力之后跳劈地面，对生命较低的目标造成更高伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1391, '老当益壮', '139', 'uploads/wzry/skill/1391.png', '被动：普通攻击叠加印记，触发时造成额外伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1392, '举一反三', '139', 'uploads/wzry/skill/1392.png', '下一次普通攻击造成额外伤害并减速。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1393, '教学相长', '139', 'uploads/wzry/skill/1393.png', '提高自身移动速度与攻击速度。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1394, '圣人训诫', '139', 'uploads/wzry/skill/1394.png', '锁定一名敌人，将其困在身边一段时间。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1401, '一骑当千', '140', 'uploads/wzry/skill/1401.png', '被动：移动一段距离后进入冲锋状态，冲锋中的攻击能击退敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1402, '单刀赴会', '140', 'uploads/wzry/skill/1402.png', '向前挥刀，冲锋状态下变为大范围击退。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1403, '青龙偃月', '140', 'uploads/wzry/skill/1403.png', '旋转大刀攻击周围的敌人，冲锋状态下变为推动敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1404, '刀锋铁骑', '140', 'uploads/wzry/skill/1404.png', '获得大幅移动速度提升，一段时间内持续处于冲锋状态。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1411, '语·花印', '141', 'uploads/wzry/skill/1411.png', '被动：技能命中叠加花印，触发时回复生命。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1412, '落·红雨', '141', 'uploads/wzry/skill/1412.png', '向前方扔出花瓣造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1413, '缘·心结', '141', 'uploads/wzry/skill/1413.png', '向指定方向位移，并造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1414, '绽·风华', '141', 'uploads/wzry/skill/1414.png', '在脚下展开花阵，期间获得真实伤害和加速。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1421, '咒术火焰', '142', 'uploads/wzry/skill/1421.png', '被动：技能命中敌人会叠加灼烧。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1422, '火球术', '142', 'uploads/wzry/skill/1422.png', '向前方发射火球，对路径上的敌人造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1423, '混沌火种', '142', 'uploads/wzry/skill/1423.png', '发射火种，命中后使敌人晕眩。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1424, '炽热光辉', '142', 'uploads/wzry/skill/1424.png', '向前方释放持续的激光，造成大量伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1441, '心灵之火', '144', 'uploads/wzry/skill/1441.png', '被动：损失生命时积累怒气，用于释放技能。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1442, '爆裂双斧', '144', 'uploads/wzry/skill/1442.png', '跳向目标地点，落地对周围敌人造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1443, '激热回旋', '144', 'uploads/wzry/skill/1443.png', '旋转双斧攻击周围，并回复自身生命。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1444, '正义潜能', '144', 'uploads/wzry/skill/1444.png', '瞬间回复大量已损失的生命，并提高移动速度。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1501, '杀意之枪', '150', 'uploads/wzry/skill/1501.png', '被动：攻击命中时提供护盾。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1502, '无情冲锋', '150', 'uploads/wzry/skill/1502.png', '向敌人突进，并可以再次施放击飞对方。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1503, '背水一战', '150', 'uploads/wzry/skill/1503.png', '横扫身边的敌人并击退，之后获得短暂加速。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1504, '国士无双', '150', 'uploads/wzry/skill/1504.png', '进入横扫状态，连续攻击周围的敌人，期间免疫控制。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1521, '冰封之心', '152', 'uploads/wzry/skill/1521.png', '被动：受到致命伤害时获得冰甲护盾。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1522, '凋零冰晶', '152', 'uploads/wzry/skill/1522.png', '发射冰晶造成伤害，并减速命中的敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1523, '禁锢寒霜', '152', 'uploads/wzry/skill/1523.png', '在指定位置召唤寒霜，短暂后冰冻范围内敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1524, '凛冬已至', '152', 'uploads/wzry/skill/1524.png', '召唤暴风雪，持续减速并伤害范围内的敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1531, '秘技·暗袭', '153', 'uploads/wzry/skill/1531.png', '被动：隐身状态下的攻击造成额外伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1532, '秘技·分身', '153', 'uploads/wzry/skill/1532.png', '向前甩出分身，造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1533, '秘技·极寒突袭', '153', 'uploads/wzry/skill/1533.png', '向前方突进，对路径上的敌人造成伤害和减速。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1534, '秘技·隐袭', '153', 'uploads/wzry/skill/1534.png', '进入隐身状态，提高移动速度。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1541, '替身', '154', 'uploads/wzry/skill/1541.png', '被动：根据所持剑的形态强化不同的技能。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1542, '空裂斩', '154', 'uploads/wzry/skill/1542.png', '向前突进并造成伤害，轻剑时可以连续施放。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1543, '旋舞之华', '154', 'uploads/wzry/skill/1543.png', '轻剑时横扫周围，重剑时获得护盾和控制。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1544, '绽放刀锋', '154', 'uploads/wzry/skill/1544.png', '切换剑的形态，同时造成伤害并重置技能。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1561, '言灵·咒印', '156', 'uploads/wzry/skill/1561.png', '被动：技能命中后降低敌人法术防御。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1562, '言灵·壁垒', '156', 'uploads/wzry/skill/1562.png', '在指定位置召唤文字壁垒，阻挡敌人移动。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1563, '言灵·侵蚀', '156', 'uploads/wzry/skill/1563.png', '在指定区域召唤咒印，持续伤害敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1564, '言灵·操纵', '156', 'uploads/wzry/skill/1564.png', '锁定一名敌人，压制并持续造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1661, '圣光守护', '166', 'uploads/wzry/skill/1661.png', '被动：生命值较低时移动速度提高，并持续回复生命。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1662, '誓约之盾', '166', 'uploads/wzry/skill/1662.png', '冲向敌人并造成伤害和短暂沉默，之后几次普通攻击附带额外伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1663, '回旋打击', '166', 'uploads/wzry/skill/1663.png', '召唤一圈旋转的利剑环绕自身，持续伤害身边的敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1664, '圣剑裁决', '166', 'uploads/wzry/skill/1664.png', '跃向敌人并造成按其生命比例计算的伤害，落点留下持续伤害的圣印。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1671, '大圣神威', '167', 'uploads/wzry/skill/1671.png', '被动：普通攻击有几率暴击，并提高伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1672, '护身咒法', '167', 'uploads/wzry/skill/1672.png', '为自己施加护盾，受到攻击时反击。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1673, '斗战冲锋', '167', 'uploads/wzry/skill/1673.png', '向前突进，下一次攻击附带眩晕。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1674, '如意金箍', '167', 'uploads/wzry/skill/1674.png', '挥棒击飞周围的敌人，造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1681, '护主', '168', 'uploads/wzry/skill/1681.png', '被动：附近的队友受到伤害时，分担部分伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1682, '破阵角', '168', 'uploads/wzry/skill/1682.png', '向前冲撞，击飞路径上的敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1683, '硬化', '168', 'uploads/wzry/skill/1683.png', '提高自身防御，并减速周围敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1684, '悍牛奔腾', '168', 'uploads/wzry/skill/1684.png', '向前冲锋，击飞所有敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1691, '惩戒射击', '169', 'uploads/wzry/skill/1691.png', '被动：连续普通攻击会叠加攻击速度。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1692, '多重箭矢', '169', 'uploads/wzry/skill/1692.png', '一段时间内每次普通攻击额外射出两支箭矢。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1693, '落日余晖', '169', 'uploads/wzry/skill/1693.png', '召唤一道烈日光束，对区域内的敌人造成伤害和减速。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1694, '灼日之矢', '169', 'uploads/wzry/skill/1694.png', '射出一只可穿越全图的火鸟，命中第一个英雄后使其眩晕，距离越远眩晕越久。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1841, '长歌行', '184', 'uploads/wzry/skill/1841.png', '被动：受到伤害时回复生命。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1842, '思无邪', '184', 'uploads/wzry/skill/1842.png', '演奏乐曲，提高友军移动速度。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1843, '胡笳乐', '184', 'uploads/wzry/skill/1843.png', '弹出音符，对敌人造成伤害并眩晕。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1844, '忘忧曲', '184', 'uploads/wzry/skill/1844.png', '持续演奏，回复友军生命。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1861, '炼金术', '186', 'uploads/wzry/skill/1861.png', '被动：自己和队友获得额外金币。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1862, '意外事故', '186', 'uploads/wzry/skill/1862.png', '向前方扔出丹炉，造成伤害和击飞。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1863, '第三只手', '186', 'uploads/wzry/skill/1863.png', '召唤炼金炉，对周围敌人造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1864, '大变活人', '186', 'uploads/wzry/skill/1864.png', '为倒下的队友施法，使其复活。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1891, '先知', '189', 'uploads/wzry/skill/1891.png', '被动：为附近的队友提供视野。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1892, '万物有灵', '189', 'uploads/wzry/skill/1892.png', '向前方放出蚕丝，拉回命中的敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1893, '先知·残影', '189', 'uploads/wzry/skill/1893.png', '进入隐身，提高移动速度。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1894, '吸星大法', '189', 'uploads/wzry/skill/1894.png', '把周围的敌人拉向自己。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1901, '策谋之刻', '190', 'uploads/wzry/skill/1901.png', '被动：技能命中叠加印记，叠满后造成额外伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1902, '东风破袭', '190', 'uploads/wzry/skill/1902.png', '向前方释放法球，来回两次造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1903, '时空穿梭', '190', 'uploads/wzry/skill/1903.png', '向指定方向位移，并在原地留下法阵。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1904, '元气弹', '190', 'uploads/wzry/skill/1904.png', '锁定一名敌人发射元气弹，击杀后可以立刻再次释放。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1911, '川流不息', '191', 'uploads/wzry/skill/1911.png', '被动：释放技能后为自己和队友提供护盾。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1912, '鲤跃之潮', '191', 'uploads/wzry/skill/1912.png', '召唤鲤鱼，击飞路径上的敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1913, '宿命之海', '191', 'uploads/wzry/skill/1913.png', '在指定位置召唤漩涡，对敌人造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1914, '漩涡之门', '191', 'uploads/wzry/skill/1914.png', '召唤传送门，让友军传送回泉水。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1931, '铠甲庇护', '193', 'uploads/wzry/skill/1931.png', '被动：生命较低时获得护盾。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1932, '回旋之刃', '193', 'uploads/wzry/skill/1932.png', '向前方扔出刀刃，来回两次造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1933, '极刃风暴', '193', 'uploads/wzry/skill/1933.png', '挥刀横扫周围，造成伤害并减速。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1934, '不灭魔躯', '193', 'uploads/wzry/skill/1934.png', '进入强化状态，提高攻击和防御。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1951, '洞察', '195', 'uploads/wzry/skill/1951.png', '被动：击杀敌人后刷新技能冷却。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1952, '狂热序章', '195', 'uploads/wzry/skill/1952.png', '向前甩出钩镰，命中后拉近敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1953, '神乎钩镰', '195', 'uploads/wzry/skill/1953.png', '挥动钩镰攻击周围敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1954, '梦魇钩锁', '195', 'uploads/wzry/skill/1954.png', '向指定方向甩出钩锁，命中后把自己拉向目标。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1961, '瞄准', '196', 'uploads/wzry/skill/1961.png', '被动：隐身并获得暴击率加成。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1962, '静谧之眼', '196', 'uploads/wzry/skill/1962.png', '在指定位置布下一只静谧之眼，提供一段时间的视野。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1963, '狂风之息', '196', 'uploads/wzry/skill/1963.png', '架枪蓄力后射出远程子弹，距离越远造成的伤害越高。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1964, '逃脱', '196', 'uploads/wzry/skill/1964.png', '向指定方向翻滚，获得短暂加速。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1991, '舞步', '199', 'uploads/wzry/skill/1991.png', '被动：普通攻击叠加层数，提高暴击。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1992, '霜叶舞', '199', 'uploads/wzry/skill/1992.png', '向前翩然舞动一段距离，对经过的敌人造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1993, '孤鹜断霞', '199', 'uploads/wzry/skill/1993.png', '把伞抛向指定位置，再次施放时回到伞的身边。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1994, '晚云落', '199', 'uploads/wzry/skill/1994.png', '在原地舞出伞阵，短时间内不可被选中并造成范围伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (5011, '大吉大利', '501', 'uploads/wzry/skill/5011.png', '被动：为连接的队友提供额外攻击。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (5012, '临卦·无忧', '501', 'uploads/wzry/skill/5012.png', '连接一名队友，提高其攻击和回复。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (5013, '师卦·飞翼', '501', 'uploads/wzry/skill/5013.png', '连接一名敌人，减速并造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (5014, '泰卦·长生', '501', 'uploads/wzry/skill/5014.png', '短时间内大幅提高队友的伤害。');
CREATE TABLE tp_wzry_tblequipment (
  id INTEGER PRIMARY KEY,
  name TEXT,
  icon_ossdata TEXT,
  gold TEXT,
  descs TEXT,
  base_equip TEXT,
  skip_equip TEXT,
  equip_type TEXT
);
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1111, '铁剑', 'uploads/wzry/equip/1111.png', '250', '+20物理攻击', '', '1114,1115,1120,1320,1329,1513', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1112, '匕首', 'uploads/wzry/equip/1112.png', '290', '+10%攻击速度', '', '1117,1120,1416,1516', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1113, '搏击拳套', 'uploads/wzry/equip/1113.png', '320', '+8%暴击率', '', '1116,1121,1125', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1114, '吸血之镰', 'uploads/wzry/equip/1114.png', '410', '+10物理攻击
+8%物理吸血', '1111', '1124,1127,1134', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1115, '雷鸣刃', 'uploads/wzry/equip/1115.png', '620', '+40物理攻击', '1111', '1119,1124,1129,1130', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1116, '冲能拳套', 'uploads/wzry/equip/1116.png', '890', '+15%暴击率', '1113', '1122,1123,1126', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1117, '速击之枪', 'uploads/wzry/equip/1117.png', '890', '+25%攻击速度', '1112', '1121,1125,1126,1127,1131,1135', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1118, '风暴巨剑', 'uploads/wzry/equip/1118.png', '910', '+80物理攻击', '', '1122,1129,1132', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1119, '陨星', 'uploads/wzry/equip/1119.png', '1000', '+45物理攻击
+10%冷却缩减', '1115', '1128,1130,1131,1133', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1120, '穿云弓', 'uploads/wzry/equip/1120.png', '1100', '+20物理攻击
+15%攻击速度
唯一被动：普通攻击无视目标一部分物理防御。', '1111,1112', '1132,1135', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1121, '狂暴双刃', 'uploads/wzry/equip/1121.png', '2150', '+20物理攻击
+35%攻击速度
+15%暴击率
+10%移动速度
唯一被动：普通攻击附带少量额外伤害，适合追求持续输出的射手。', '1117,1113', '', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1122, '无尽战刃', 'uploads/wzry/equip/1122.png', '2140', '+130物理攻击
+20%暴击率
唯一被动：暴击造成的伤害进一步提高，是后期收割的核心。', '1118,1116', '', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1123, '宗师之力', 'uploads/wzry/equip/1123.png', '2100', '+60物理攻击
+20%暴击率
+400最大生命
唯一被动：使用技能后的下一次普通攻击附带额外伤害。', '1116,1311', '', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1124, '泣血之刃', 'uploads/wzry/equip/1124.png', '1740', '+100物理攻击
+25%物理吸血', '1114,1115', '', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1125, '闪电匕首', 'uploads/wzry/equip/1125.png', '1840', '+30%攻击速度
+20%暴击率
+5%移动速度
唯一被动：普通攻击有几率放出连锁闪电。', '1117,1113', '', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1126, '影刃', 'uploads/wzry/equip/1126.png', '2070', '+40%攻击速度
+20%暴击率
+5%移动速度
唯一被动：暴击后短时间内攻击速度和移动速度提高。', '1117,1116', '', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1127, '末世', 'uploads/wzry/equip/1127.png', '2160', '+60物理攻击
+30%攻击速度
+10%物理吸血
唯一被动：普通攻击附带目标当前生命一定比例的伤害，克制高血量英雄。', '1114,1117', '', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1128, '暗影战斧', 'uploads/wzry/equip/1128.png', '2090', '+85物理攻击
+15%冷却缩减
+500最大生命
唯一被动：增加物理穿透，受到伤害后获得短暂加速。', '1119,1311', '', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1129, '破军', 'uploads/wzry/equip/1129.png', '2950', '+180物理攻击
唯一被动：对生命值低于一半的目标造成更多伤害。', '1118,1115', '', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1130, '碎星锤', 'uploads/wzry/equip/1130.png', '2100', '+80物理攻击
+10%冷却缩减
唯一被动：无视目标较多的物理防御，专门对付肉盾。', '1115,1119', '', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1131, '纯净苍穹', 'uploads/wzry/equip/1131.png', '2230', '+30%攻击速度
+15%暴击率
+10%移动速度
唯一主动：短时间内驱散控制并获得护盾。', '1117,1119', '', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1132, '破晓', 'uploads/wzry/equip/1132.png', '3400', '+50物理攻击
+35%攻击速度
+15%暴击率
唯一被动：大幅无视目标的物理防御，是射手后期的终极武器。', '1118,1120', '', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1133, '名刀·司命', 'uploads/wzry/equip/1133.png', '1760', '+60物理攻击
+5%冷却缩减
唯一被动：受到致命伤害时免疫死亡并短暂无敌，冷却时间较长。', '1119,1312', '', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1134, '制裁之刃', 'uploads/wzry/equip/1134.png', '1800', '+100物理攻击
+10%物理吸血
唯一被动：普通攻击会降低目标受到的治疗效果。', '1114,1311', '', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1135, '逐日之弓', 'uploads/wzry/equip/1135.png', '2100', '+25%攻击速度
+15%暴击率
+10%移动速度
唯一被动：短时间内提高普通攻击距离，适合风筝近战英雄。', '1117,1120', '', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1211, '咒术典籍', 'uploads/wzry/equip/1211.png', '300', '+40法术攻击', '', '1215,1217,1218,1221,1222,1225,1415,1514', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1212, '蓝宝石', 'uploads/wzry/equip/1212.png', '220', '+300最大法力', '', '1215,1216,1325,1414', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1213, '炼金护符', 'uploads/wzry/equip/1213.png', '240', '+5每5秒回蓝', '', '1217,1226', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1214, '大棒', 'uploads/wzry/equip/1214.png', '820', '+120法术攻击', '', '1218,1219,1220,1223,1224,1227,1229', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1215, '魅影面罩', 'uploads/wzry/equip/1215.png', '1150', '+80法术攻击
+300最大法力
唯一被动：增加法术穿透。', '1211,1212', '1220,1221', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1216, '进化水晶', 'uploads/wzry/equip/1216.png', '680', '+400最大生命
+400最大法力', '1212,1311', '1222,1224,1228,1229', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1217, '元素杖', 'uploads/wzry/equip/1217.png', '1100', '+80法术攻击
+10每5秒回蓝', '1211,1213', '1219,1225,1226,1227', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1218, '博学者之怒', 'uploads/wzry/equip/1218.png', '2300', '+240法术攻击
+5%移动速度
唯一被动：法术攻击提高一定比例，后期爆发极高。', '1214,1211', '', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1219, '回响之杖', 'uploads/wzry/equip/1219.png', '2100', '+240法术攻击
+7%移动速度
唯一被动：技能命中后在目标位置引发一次小范围爆炸。', '1214,1217', '', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1220, '痛苦面具', 'uploads/wzry/equip/1220.png', '2040', '+140法术攻击
+5%冷却缩减
+75法术穿透
唯一被动：技能附带目标当前生命一定比例的持续伤害。', '1215,1214', '', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1221, '虚无法杖', 'uploads/wzry/equip/1221.png', '2110', '+180法术攻击
+500最大生命
唯一被动：无视目标一定比例的法术防御。', '1215,1211', '', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1222, '噬神之书', 'uploads/wzry/equip/1222.png', '2080', '+180法术攻击
+400最大生命
+10%冷却缩减
唯一被动：提高法术吸血，让法师更耐打。', '1216,1211', '', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1223, '辉月', 'uploads/wzry/equip/1223.png', '1990', '+160法术攻击
+5%冷却缩减
唯一主动：短时间内免疫所有伤害和控制，但自身无法行动。', '1214,1312', '', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1224, '冰霜法杖', 'uploads/wzry/equip/1224.png', '2100', '+150法术攻击
+1050最大生命
唯一被动：技能命中会降低目标的移动速度。', '1216,1214', '', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1225, '梦魇之牙', 'uploads/wzry/equip/1225.png', '2050', '+240法术攻击
+5%移动速度
唯一被动：技能伤害会削弱目标受到的治疗效果。', '1217,1211', '', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1226, '圣杯', 'uploads/wzry/equip/1226.png', '2170', '+160法术攻击
+10%冷却缩减
+15每5秒回蓝
唯一被动：持续回复法力，适合耗蓝多的法师。', '1213,1217', '', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1227, '巫术法杖', 'uploads/wzry/equip/1227.png', '2120', '+140法术攻击
+400最大法力
+8%移动速度
唯一被动：普通攻击附带额外法术伤害。', '1217,1214', '', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1228, '时之预言', 'uploads/wzry/equip/1228.png', '2120', '+400最大生命
+180法术防御
+10%冷却缩减
唯一被动：生命值较低时获得一个护盾。', '1216,1313', '', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1229, '贤者之书', 'uploads/wzry/equip/1229.png', '2990', '+400法术攻击
+1400最大生命
唯一被动：提高生命上限，输出与坦度兼顾。', '1214,1216', '', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1311, '红玛瑙', 'uploads/wzry/equip/1311.png', '300', '+300最大生命', '', '1123,1128,1134,1216,1315,1316,1318,1324,1326,1515', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1312, '布甲', 'uploads/wzry/equip/1312.png', '220', '+90物理防御', '', '1133,1223,1317,1321,1412', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1313, '抗魔披风', 'uploads/wzry/equip/1313.png', '220', '+90法术防御', '', '1228,1318,1319,1413', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1314, '提神水晶', 'uploads/wzry/equip/1314.png', '140', '+15每5秒回血', '', '1316,1322', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1315, '力量腰带', 'uploads/wzry/equip/1315.png', '900', '+1000最大生命', '1311', '1322,1323,1328,1329', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1316, '熔炼之心', 'uploads/wzry/equip/1316.png', '900', '+700最大生命
+40每5秒回血
唯一被动：持续灼烧身边的敌人。', '1311,1314', '1321', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1317, '守护者之铠', 'uploads/wzry/equip/1317.png', '730', '+210物理防御', '1312', '1320,1323,1325,1326,1327', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1318, '神隐斗篷', 'uploads/wzry/equip/1318.png', '1000', '+120法术防御
+500最大生命', '1313,1311', '1324', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1319, '雪山圆盾', 'uploads/wzry/equip/1319.png', '900', '+240法术防御', '1313', '1327,1328', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1320, '反伤刺甲', 'uploads/wzry/equip/1320.png', '1840', '+40物理攻击
+420物理防御
唯一被动：受到普通攻击时把一部分伤害反弹给攻击者。', '1317,1111', '', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1321, '红莲斗篷', 'uploads/wzry/equip/1321.png', '1830', '+1000最大生命
+240物理防御
唯一被动：每秒灼烧身边的敌人，清兵和打野更快。', '1316,1312', '', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1322, '霸者重装', 'uploads/wzry/equip/1322.png', '2070', '+2000最大生命
+100每5秒回血
唯一被动：脱离战斗后快速回复生命。', '1315,1314', '', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1323, '不祥征兆', 'uploads/wzry/equip/1323.png', '2180', '+1200最大生命
+270物理防御
唯一被动：降低攻击自己的敌人的攻击速度和移动速度。', '1317,1315', '', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1324, '魔女斗篷', 'uploads/wzry/equip/1324.png', '2120', '+1000最大生命
+360法术防御
唯一被动：生命较低时获得可吸收大量法术伤害的护盾。', '1318,1311', '', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1325, '极寒风暴', 'uploads/wzry/equip/1325.png', '2100', '+360物理防御
+20%冷却缩减
+500最大法力
唯一被动：受到普通攻击时降低攻击者的攻击速度。', '1317,1212', '', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1326, '冰痕之握', 'uploads/wzry/equip/1326.png', '2100', '+500最大生命
+150物理防御
唯一被动：使用技能后的下一次普通攻击造成范围减速。', '1317,1311', '', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1327, '贤者的庇护', 'uploads/wzry/equip/1327.png', '2080', '+140物理防御
+140法术防御
唯一被动：阵亡后短时间内原地复活，冷却时间很长。', '1317,1319', '', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1328, '不死鸟之眼', 'uploads/wzry/equip/1328.png', '2100', '+1200最大生命
+240法术防御
唯一被动：提高自身受到的治疗和回复效果。', '1319,1315', '', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1329, '血魔之怒', 'uploads/wzry/equip/1329.png', '2020', '+20物理攻击
+1000最大生命
唯一被动：生命值较低时获得护盾并提高攻击。', '1315,1111', '', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1411, '神速之靴', 'uploads/wzry/equip/1411.png', '250', '+30移动速度', '', '1412,1413,1414,1415,1416,1417', '4');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1412, '影忍之足', 'uploads/wzry/equip/1412.png', '710', '+110物理防御
+60移动速度
唯一被动：减少受到的普通攻击伤害。', '1411,1312', '', '4');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1413, '抵抗之靴', 'uploads/wzry/equip/1413.png', '710', '+110法术防御
+60移动速度
唯一被动：缩短受到的控制效果时间。', '1411,1313', '', '4');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1414, '冷静之靴', 'uploads/wzry/equip/1414.png', '710', '+15%冷却缩减
+60移动速度', '1411,1212', '', '4');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1415, '秘法之靴', 'uploads/wzry/equip/1415.png', '710', '+75法术穿透
+60移动速度', '1411,1211', '', '4');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1416, '急速战靴', 'uploads/wzry/equip/1416.png', '710', '+30%攻击速度
+60移动速度', '1411,1112', '', '4');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1417, '疾步之靴', 'uploads/wzry/equip/1417.png', '530', '+60移动速度
唯一被动：脱离战斗后移动速度额外提高。', '1411', '', '4');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1511, '狩猎宽刃', 'uploads/wzry/equip/1511.png', '250', '唯一被动：对野怪造成额外伤害，击杀野怪获得额外经验和金币。', '', '1512', '5');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1512, '游击弯刀', 'uploads/wzry/equip/1512.png', '500', '+10%物理吸血
唯一被动：对野怪伤害更高，升级打野刀的必经之路。', '1511', '1513,1514,1515,1516', '5');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1513, '追击刀锋', 'uploads/wzry/equip/1513.png', '1150', '+30物理攻击
+10%攻击速度
唯一被动：打野收益提高，适合物理刺客。', '1512,1111', '', '5');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1514, '符文大剑', 'uploads/wzry/equip/1514.png', '1150', '+60法术攻击
唯一被动：打野收益提高，适合法术打野英雄。', '1512,1211', '', '5');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1515, '巨人之握', 'uploads/wzry/equip/1515.png', '1150', '+600最大生命
唯一被动：打野收益提高，适合坦克型打野。', '1512,1311', '', '5');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1516, '贪婪之噬', 'uploads/wzry/equip/1516.png', '1150', '+20%攻击速度
唯一被动：打野收益提高，适合依靠普通攻击的打野。', '1512,1112', '', '5');
COMMIT;
