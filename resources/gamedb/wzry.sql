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
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (105, '廉颇', 'uploads/wzry/hero/105-head.jpg', 'uploads/wzry/hero/105-small.jpg', 'uploads/wzry/hero/105-big.jpg', '3', '9', '4', '5', '2', '廉颇是一名老将，他的铁拳能粉碎一切敌人。他坚守阵地，从不轻易后退。', '1311,1312,1411', '1315,1412,1317', '1412,1322,1323,1324', '廉颇靠冲撞和大招留在人群里：霸者重装给他足够的生命，不祥征兆拖慢物理核心，魔女斗篷挡住法师的爆发。', '大招跃进人群击飞多人，一技能冲撞打断敌人技能。', '廉颇伤害不高，绕开他集火后排。', 'uploads/wzry/video/105.jpg', 'https://video.canyon-guide.example/wzry/hero/105.webm', '0', '13888', '388', '', '106,142,169', '167', '123', '正义爆轰');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (106, '小乔', 'uploads/wzry/hero/106-head.jpg', 'uploads/wzry/hero/106-small.jpg', 'uploads/wzry/hero/106-big.jpg', '2', '3', '1', '8', '3', '小乔是江东最美的姑娘，喜欢在风中起舞。她的扇子轻盈灵动，却也能掀起惊涛骇浪。', '1211,1213,1411', '1217,1415,1215', '1415,1219,1218,1221', '小乔的扇子往返两次都吃法术攻击，回响之杖让每次命中多一次爆炸，博学者之怒和虚无法杖把清线和团战伤害推到最高。', '二技能先击飞，再用一技能和大招打满伤害；清线时扇子往返两次伤害最高。', '小乔没有位移，刺客绕后即可秒杀；带抗魔装备能减少她的爆发。', 'uploads/wzry/video/106.jpg', 'https://video.canyon-guide.example/wzry/hero/106.webm', '0', '8888', '288', '', '124,105,113', '120', '116', '恋之微风');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (107, '赵云', 'uploads/wzry/hero/107-head.jpg', 'uploads/wzry/hero/107-small.jpg', 'uploads/wzry/hero/107-big.jpg', '1,4', '6.5', '7', '5', '3', '赵云一身白袍银枪，单骑救主的故事传遍了整个王者大陆。他忠诚又沉默，只在战场上展现锋芒。', '1511,1512,1411', '1513,1412,1119', '1513,1412,1128,1129', '赵云打野先出追击刀锋，暗影战斧给冷却和生命，破军让残血的敌人逃不出大招；影忍之足让他冲进敌阵后站得住。', '大招既是开团也是收割，先用一技能接近敌人，再用二技能和大招打出控制与伤害。', '赵云缺乏控制免疫，多人围攻时很难逃脱；注意他的大招落点，提前拉开。', 'uploads/wzry/video/107.jpg', 'https://video.canyon-guide.example/wzry/hero/107.webm', '0', '13888', '388', '', '114,118', '136', '120,117,135', '苍天翔龙');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (108, '墨子', 'uploads/wzry/hero/108-head.jpg', 'uploads/wzry/hero/108-small.jpg', 'uploads/wzry/hero/108-big.jpg', '2,3', '', '', '', '', '墨子是最负盛名的机关大师，亲手造出守护城池的机关。他主张兼爱非攻，只在守护同伴时出手。坐进自己造的机关铠甲，他能挡住整条防线的敌人。', '1211,1311,1411', '1216,1414,1217', '1414,1224,1221,1219', '墨子站在前排打消耗，冰霜法杖同时给法术攻击和生命，回响之杖与虚无法杖补足伤害，冷静之靴让技能转得更快。', '墨子站在前排打消耗，技能命中后再跟队友一起进场；团战时用控制打断敌人的冲锋。', '墨子位移少，绕开他的前排去追后排；抵抗之靴能缩短他的控制。', 'uploads/wzry/video/108.jpg', 'https://video.canyon-guide.example/wzry/hero/108.webm', '', '', '', '', '169,112', '131', '', '和平守望');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (109, '妲己', 'uploads/wzry/hero/109-head.jpg', 'uploads/wzry/hero/109-small.jpg', 'uploads/wzry/hero/109-big.jpg', '2', '3', '1', '8', '2', '妲己本是巧手工匠做出的人偶，被赋予灵魂后只想追随自己的主人。她的笑容纯真，却能让敌人心神失守。', '1211,1212,1411', '1215,1415,1214', '1415,1220,1218,1221', '妲己靠一套连招秒人：痛苦面具加穿透，博学者之怒放大法术攻击，虚无法杖再打穿法术防御。', '先用二技能眩晕，再接一技能和大招，一套连招要一气呵成。站位靠后，等待刺客露头再出手。', '妲己身板脆且没有位移，提前购买魔女斗篷，绕后贴脸就能在她交出眩晕之前击杀。', 'uploads/wzry/video/109.jpg', 'https://video.canyon-guide.example/wzry/hero/109.webm', '0', '8888', '288', '', '120,105,118', '127', '131,113,126', '魅力之狐');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (110, '嬴政', 'uploads/wzry/hero/110-head.jpg', 'uploads/wzry/hero/110-small.jpg', 'uploads/wzry/hero/110-big.jpg', '2', '4', '1', '9', '4', '嬴政一统六国，成为王者大陆的帝王。他坐镇王城，万剑都听他号令。', '1211,1213,1411', '1217,1415,1214', '1415,1227,1218,1219', '嬴政靠飞剑远程输出，巫术法杖给法力和移速，博学者之怒与回响之杖让剑阵的伤害更高。', '大招期间原地输出，注意位置和敌人的刺客；远距离消耗是他的长处。', '嬴政没有位移，近身刺客可以轻松击杀。', 'uploads/wzry/video/110.jpg', 'https://video.canyon-guide.example/wzry/hero/110.webm', '0', '18888', '588', '', '113,105', '144', '', '王者独尊');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (111, '孙尚香', 'uploads/wzry/hero/111-head.jpg', 'uploads/wzry/hero/111-small.jpg', 'uploads/wzry/hero/111-big.jpg', '5', '3', '9', '6', '5', '孙尚香是江东的大小姐，自小醉心于机关火器。她从不甘居人后，宁愿亲自扛着重弩走上战场。', '1111,1113,1411', '1115,1416,1116', '1416,1122,1129,1132', '孙尚香翻滚后的强化普攻是主要伤害，无尽战刃和破军把它变成致命一击，破晓穿透前排的护甲。', '一技能既能输出又能位移，打完一下就翻滚拉开距离。大招击退后接普攻，清兵也很快。', '她依赖翻滚保命，等一技能交出后控制她；反伤刺甲和布甲能减少她的爆发。', 'uploads/wzry/video/111.jpg', 'https://video.canyon-guide.example/wzry/hero/111.webm', '0', '18888', '588', '', '113,168', '126', '167,139,134', '千金重弩');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (112, '鲁班七号', 'uploads/wzry/hero/112-head.jpg', 'uploads/wzry/hero/112-small.jpg', 'uploads/wzry/hero/112-big.jpg', '5', '2', '9', '5', '3', '鲁班七号是大师鲁班最得意的机关作品，个子小小，火力却大得吓人。他最爱听别人夸他聪明。', '1112,1113,1411', '1117,1416,1120', '1416,1121,1122,1132', '鲁班七号站桩输出，狂暴双刃补足攻速和移速，无尽战刃与破晓让他后期一梭子打穿前排。', '跟紧辅助，保持在队友身后输出，三技能用来击退冲过来的刺客。不要独自去河道探草。', '鲁班腿短身板脆，刺客从侧面切入就能击杀，开团时优先控制他。', 'uploads/wzry/video/112.jpg', 'https://video.canyon-guide.example/wzry/hero/112.webm', '0', '8888', '288', '', '113,168,114', '', '116,134,130', '机关造物');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (113, '庄周', 'uploads/wzry/hero/113-head.jpg', 'uploads/wzry/hero/113-small.jpg', 'uploads/wzry/hero/113-big.jpg', '7,3', '8', '3', '6', '2', '庄周梦见自己化为蝴蝶，醒来后便分不清哪边才是真实。他逍遥于梦境之间，总能从容应对风浪。', '1311,1314,1411', '1316,1413,1317', '1413,1321,1325,1327', '庄周跟在射手身边解控，红莲斗篷和极寒风暴让他在前排扛住普攻，贤者的庇护给团战多一条命。', '跟在射手身边，关键时刻开大为队友解控。二技能可以顶在前面吸收伤害。', '庄周本身伤害不高，集火射手而不是庄周；等他大招交出后再上控制。', 'uploads/wzry/video/113.jpg', 'https://video.canyon-guide.example/wzry/hero/113.webm', '0', '8888', '288', '', '112,169,111', '109,142,117', '', '逍遥幻梦');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (114, '刘禅', 'uploads/wzry/hero/114-head.jpg', 'uploads/wzry/hero/114-small.jpg', 'uploads/wzry/hero/114-big.jpg', '7,3', '', '', '', '', '刘禅是蜀地的少主，从小痴迷机关。他坐在自己改造的机关车里冲锋陷阵，看似莽撞，却总能把同伴护在身后。', '1311,1312,1411', '1317,1412,1315', '1412,1323,1326,1328', '刘禅冲进后排控人，不祥征兆和冰痕之握拖住追来的敌人，不死鸟之眼让他受到的回复更多。', '刘禅跟着队友游走，找准时机冲进后排控制输出核心，再交给队友收割。', '刘禅伤害很低，冲进来后先别慌，集火他身后的输出。', 'uploads/wzry/video/114.jpg', 'https://video.canyon-guide.example/wzry/hero/114.webm', '', '', '', '', '107,133,112', '169', '', '暴走机关');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (115, '高渐离', 'uploads/wzry/hero/115-head.jpg', 'uploads/wzry/hero/115-small.jpg', 'uploads/wzry/hero/115-big.jpg', '2', '4', '1', '8', '3', '高渐离以琴为剑，用音乐反抗不公。他的琴声时而激昂时而悲凉，每一个音符都是战斗的号角。', '1211,1213,1411', '1217,1415,1216', '1415,1226,1222,1225', '高渐离的大招要贴身放，噬神之书让他站得住，圣杯补足法力，梦魇之牙压住对面的回复。', '开启大招冲进敌阵，持续输出伤害。二技能加速，可以跟进或逃离。', '高渐离需要贴近，控制和减速能让他无法靠近，集火击杀。', 'uploads/wzry/video/115.jpg', 'https://video.canyon-guide.example/wzry/hero/115.webm', '0', '13888', '388', '', '117,114', '168', '131', '叛逆吟游');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (116, '阿轲', 'uploads/wzry/hero/116-head.jpg', 'uploads/wzry/hero/116-small.jpg', 'uploads/wzry/hero/116-big.jpg', '4', '3', '9', '6', '6', '阿轲是一名刺客，她相信信念能让自己变得强大。她的刀从背后而来，悄无声息。', '1511,1512,1411', '1513,1416,1116', '1513,1412,1122,1126', '阿轲从背后普攻必定暴击：无尽战刃放大暴击伤害，影刃给攻速和移速，追击刀锋保证打野节奏。', '绕到敌人背后，用大招瞬移到目标身后，快速击杀后隐身撤离。', '阿轲身板脆，控制住她就能击杀；插眼防止她偷袭。', 'uploads/wzry/video/116.jpg', 'https://video.canyon-guide.example/wzry/hero/116.webm', '0', '18888', '588', '', '118,168', '169,112,106', '120,117', '信念之刃');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (117, '钟无艳', 'uploads/wzry/hero/117-head.jpg', 'uploads/wzry/hero/117-small.jpg', 'uploads/wzry/hero/117-big.jpg', '1,3', '8', '6', '5', '3', '钟无艳相貌平平，却凭一身力气和毫不退缩的勇气赢得了所有人的尊敬。', '1311,1312,1411', '1316,1412,1317', '1412,1321,1320,1324', '钟无艳旋转时贴着敌人，红莲斗篷持续灼烧，反伤刺甲让围攻她的射手吃亏，魔女斗篷防住法师。', '二技能旋转免疫控制，冲进后排后用大招摔住核心输出，配合队友集火。', '钟无艳需要贴近才能控人，保持距离用远程消耗她。', 'uploads/wzry/video/117.jpg', 'https://video.canyon-guide.example/wzry/hero/117.webm', '0', '13888', '388', '', '115,142', '116,107', '123,113,133', '野蛮之锤');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (118, '孙膑', 'uploads/wzry/hero/118-head.jpg', 'uploads/wzry/hero/118-small.jpg', 'uploads/wzry/hero/118-big.jpg', '7,2', '4', '1', '7', '5', '孙膑是鬼谷子的弟子，精通时间的奥秘。他能让时光倒流，把伙伴从危险中救回。', '1211,1212,1411', '1216,1414,1217', '1414,1226,1223,1327', '孙膑靠技能频率给队友加速，冷静之靴和圣杯缩短冷却并补足法力，辉月和贤者的庇护让他被突脸时等到队友救援。', '一技能延迟爆炸需要预判，大招在团战中让队友回复生命。', '孙膑本身很脆，刺客绕后即可击杀。', 'uploads/wzry/video/118.jpg', 'https://video.canyon-guide.example/wzry/hero/118.webm', '0', '18888', '588', '', '131,116,107', '136', '', '逆流之时');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (119, '扁鹊', 'uploads/wzry/hero/119-head.jpg', 'uploads/wzry/hero/119-small.jpg', 'uploads/wzry/hero/119-big.jpg', '2', '', '', '', '', '扁鹊是名动天下的医者，也是用毒的高手。在他手里，药与毒只有一线之隔：能救人，也能杀人。', '1211,1213,1411', '1217,1415,1216', '1415,1220,1225,1222', '扁鹊持续叠毒，痛苦面具的百分比伤害适合长线消耗，梦魇之牙压制对面回复，噬神之书给生命和吸血。', '扁鹊靠持续叠毒打伤害，在团战外围反复消耗，毒叠满后再进场。', '扁鹊爆发慢，突进到他身边快速击杀；带梦魇之牙减弱他的回复。', 'uploads/wzry/video/119.jpg', 'https://video.canyon-guide.example/wzry/hero/119.webm', '', '', '', '', '105,135', '144', '', '善恶怪医');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (120, '白起', 'uploads/wzry/hero/120-head.jpg', 'uploads/wzry/hero/120-small.jpg', 'uploads/wzry/hero/120-big.jpg', '3', '9', '4', '6', '4', '白起是一件被制造出来的兵器，他不懂恐惧，也不懂退缩，只知道守护身后的同伴。', '1311,1312,1411', '1315,1412,1317', '1412,1322,1320,1327', '白起嘲讽后要站在敌人中间，霸者重装的生命和回复让他扛得更久，反伤刺甲把普攻伤害还回去。', '二技能嘲讽周围敌人，大招把目标拉到身边，配合队友集火。', '白起嘲讽后要避开他，远程消耗他。', 'uploads/wzry/video/120.jpg', 'https://video.canyon-guide.example/wzry/hero/120.webm', '0', '13888', '388', '', '109,142', '116,131,107', '106,169', '最终兵器');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (121, '芈月', 'uploads/wzry/hero/121-head.jpg', 'uploads/wzry/hero/121-small.jpg', 'uploads/wzry/hero/121-big.jpg', '2,3', '', '', '', '', '芈月出身楚国王族，为了永恒的青春追寻禁忌的力量。她能吸取敌人的生命化为己用，战斗越久越难被击倒。', '1211,1311,1411', '1216,1413,1214', '1413,1222,1224,1327', '芈月靠吸取生命在人群里站住，噬神之书加强法术吸血，冰霜法杖给生命并减速，贤者的庇护留一次复活。', '芈月要贴着敌人持续吸取生命，团战中跟在前排后面进场，别第一个冲进去。', '芈月靠持续吸取生命续航，控制住她再集火；拉开距离让她吸不到人。', 'uploads/wzry/video/121.jpg', 'https://video.canyon-guide.example/wzry/hero/121.webm', '', '', '', '', '168,118', '144,135', '', '永恒之月');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (123, '吕布', 'uploads/wzry/hero/123-head.jpg', 'uploads/wzry/hero/123-small.jpg', 'uploads/wzry/hero/123-big.jpg', '1,3', '7', '7', '6', '5', '吕布是王者大陆最强大的武将之一，却被自己的力量所困。他的方天画戟所到之处，千军辟易。', '1111,1311,1411', '1119,1412,1315', '1412,1128,1327,1323', '吕布大招落地后要在人堆里转，暗影战斧给冷却与生命，不祥征兆和贤者的庇护让他撑完整场团战。', '大招跃入敌阵后释放一技能，二技能拉回逃跑的敌人。控制好节奏，持续输出比爆发更重要。', '吕布大招期间伤害极高，提前拉开；注意保持距离，用减速限制他的追击。', 'uploads/wzry/video/123.jpg', 'https://video.canyon-guide.example/wzry/hero/123.webm', '0', '18888', '588', '', '141,118', '166,105,117', '129', '无双之魔');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (124, '周瑜', 'uploads/wzry/hero/124-head.jpg', 'uploads/wzry/hero/124-small.jpg', 'uploads/wzry/hero/124-big.jpg', '2', '', '', '', '', '周瑜是江东的都督，精通兵法，更擅长用火。他与小乔相守一生，是江东最令人敬畏的统帅。', '1211,1213,1411', '1217,1415,1215', '1415,1220,1226,1221', '周瑜的火焰持续灼烧，痛苦面具的持续伤害叠在火上，圣杯让他不停铺火，虚无法杖打穿法术防御。', '周瑜在团战前先在敌人必经之路铺下火焰，借地形把敌人困在火中。', '周瑜的伤害需要时间，不要站在火里；突进到他身边就能打断他的节奏。', 'uploads/wzry/video/124.jpg', 'https://video.canyon-guide.example/wzry/hero/124.webm', '', '', '', '', '106,105', '', '126', '铁血都督');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (126, '夏侯惇', 'uploads/wzry/hero/126-head.jpg', 'uploads/wzry/hero/126-small.jpg', 'uploads/wzry/hero/126-big.jpg', '1,3', '8', '6', '5', '4', '夏侯惇是一名勇猛的将领，他在战场上从不退缩，一身伤疤是他荣誉的勋章。', '1311,1312,1411', '1316,1412,1119', '1412,1128,1326,1322', '夏侯惇先出暗影战斧保证伤害，冰痕之握让被他缠上的敌人跑不掉，霸者重装让他在前排回血。', '二技能突进，一技能减速，大招在人群中回复生命。', '夏侯惇血量高，但输出不足，用持续消耗对付他。', 'uploads/wzry/video/126.jpg', 'https://video.canyon-guide.example/wzry/hero/126.webm', '0', '13888', '388', '', '142,115', '109,124', '111', '不羁之风');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (127, '甄姬', 'uploads/wzry/hero/127-head.jpg', 'uploads/wzry/hero/127-small.jpg', 'uploads/wzry/hero/127-big.jpg', '2', '', '', '', '', '甄姬美丽而哀伤，能操纵冰与水。她的泪水化作寒冰，冻住每一个靠近的敌人。', '1211,1212,1411', '1215,1415,1214', '1415,1218,1221,1223', '甄姬控制多、伤害高，博学者之怒和虚无法杖让一套连招打出成吨伤害，辉月在被切时保命。', '甄姬先用技能把敌人冻住，再接上其余技能打满伤害，清线速度也很快。', '甄姬没有位移，绕开她的控制范围从侧面切入；抵抗之靴能缩短冰冻时间。', 'uploads/wzry/video/127.jpg', 'https://video.canyon-guide.example/wzry/hero/127.webm', '', '', '', '', '105,120', '130', '109', '洛神降临');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (128, '曹操', 'uploads/wzry/hero/128-head.jpg', 'uploads/wzry/hero/128-small.jpg', 'uploads/wzry/hero/128-big.jpg', '1', '6', '7', '6', '4', '曹操野心勃勃，他相信只有强者才能带来秩序。他的剑既能杀敌，也能夺取敌人的生命。', '1111,1311,1411', '1114,1412,1119', '1412,1128,1124,1327', '曹操靠吸血在人群中周旋，泣血之刃补足吸血，暗影战斧给冷却和生命。', '大招开启后持续输出，二技能突进追击或逃跑。', '曹操依赖吸血，带制裁之刃削减他的回复。', 'uploads/wzry/video/128.jpg', 'https://video.canyon-guide.example/wzry/hero/128.webm', '0', '18888', '588', '', '129,118', '', '', '鲜血枭雄');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (129, '典韦', 'uploads/wzry/hero/129-head.jpg', 'uploads/wzry/hero/129-small.jpg', 'uploads/wzry/hero/129-big.jpg', '1', '7', '7', '4', '3', '典韦力大无穷，手持双斧冲锋在前。他不懂计谋，只知道为主公挡下每一次攻击。', '1511,1512,1411', '1516,1416,1114', '1516,1412,1127,1124', '典韦打野出贪婪之噬，末世的百分比伤害专打前排，泣血之刃让他边打边回血。', '利用一技能加速找机会切入，大招跃到人群中晕住对手，嗜血期间尽量打满伤害。', '典韦依赖近身，控制和减速能限制他；别在他大招期间硬拼。', 'uploads/wzry/video/129.jpg', 'https://video.canyon-guide.example/wzry/hero/129.webm', '0', '13888', '388', '', '128,113', '123', '142', '狂战士');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (130, '宫本武藏', 'uploads/wzry/hero/130-head.jpg', 'uploads/wzry/hero/130-small.jpg', 'uploads/wzry/hero/130-big.jpg', '1,4', '', '', '', '', '宫本武藏是远渡而来的剑客，一生只为追寻剑道的极致。他双手持刀，以二天一流闻名天下，从不回避任何一场决斗。', '1511,1512,1411', '1513,1412,1311', '1513,1412,1128,1130', '宫本武藏打野出追击刀锋，暗影战斧与碎星锤让他切进后排时伤害足够，影忍之足减少普攻伤害。', '宫本武藏擅长打野切入，先找落单的后排，大招锁定后接普攻击杀。', '宫本武藏切入后难以脱身，等他进场后用控制留住他。', 'uploads/wzry/video/130.jpg', 'https://video.canyon-guide.example/wzry/hero/130.webm', '', '', '', '', '118,168', '112,142', '135,127', '剑圣');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (131, '李白', 'uploads/wzry/hero/131-head.jpg', 'uploads/wzry/hero/131-small.jpg', 'uploads/wzry/hero/131-big.jpg', '4', '3', '7', '8', '9', '李白嗜酒好剑，行走江湖只求快意。他的剑法潇洒不羁，一挥之间便是满地的青莲剑影。', '1511,1512,1411', '1513,1414,1119', '1513,1414,1128,1129', '李白靠技能刷新大招，冷静之靴和暗影战斧叠满冷却缩减，破军让大招收走残血。', '先用普攻叠被动，一技能进场、大招躲关键技能，再用一技能第二段撤离。节奏比操作更重要。', '李白大招期间无法被选中，但之前必须叠满被动；提前用控制技能打断他进场。', 'uploads/wzry/video/131.jpg', 'https://video.canyon-guide.example/wzry/hero/131.webm', '1888', '18888', '588', '', '118,168', '142,115,109', '120,108', '青莲剑仙');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (133, '狄仁杰', 'uploads/wzry/hero/133-head.jpg', 'uploads/wzry/hero/133-small.jpg', 'uploads/wzry/hero/133-big.jpg', '5', '4', '8', '6', '3', '狄仁杰是长安城最精明的断案大师，从不放过任何蛛丝马迹。他的令牌就是法律的象征。', '1112,1113,1411', '1117,1416,1116', '1416,1126,1122,1131', '狄仁杰的普攻叠令牌，影刃和无尽战刃提高攻速与暴击，纯净苍穹在被控时解围。', '二技能解控保命，大招眩晕配合队友集火，保持在后排持续输出。', '狄仁杰解控后很脆弱，等他交出二技能再控制。', 'uploads/wzry/video/133.jpg', 'https://video.canyon-guide.example/wzry/hero/133.webm', '0', '13888', '388', '', '114,113', '117', '167', '断案大师');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (134, '达摩', 'uploads/wzry/hero/134-head.jpg', 'uploads/wzry/hero/134-small.jpg', 'uploads/wzry/hero/134-big.jpg', '1,3', '7', '6', '6', '5', '达摩是一位远道而来的僧人，他以拳悟道，心中只有慈悲与修行。', '1311,1111,1411', '1315,1412,1119', '1412,1128,1123,1324', '达摩靠技能后的普攻打伤害，宗师之力强化技能后的一击，暗影战斧给冷却和生命。', '一技能突进，二技能击飞，大招把敌人踢回己方阵营。', '达摩需要近身，远程消耗即可克制。', 'uploads/wzry/video/134.jpg', 'https://video.canyon-guide.example/wzry/hero/134.webm', '0', '13888', '388', '', '142,106', '112,111', '', '拳僧');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (135, '项羽', 'uploads/wzry/hero/135-head.jpg', 'uploads/wzry/hero/135-small.jpg', 'uploads/wzry/hero/135-big.jpg', '3', '9', '5', '5', '3', '项羽力能扛鼎，是天生的霸王。他的字典里没有退路，每一次冲锋都带着不死不休的决心。', '1311,1313,1411', '1315,1413,1319', '1413,1322,1328,1324', '项羽冲进敌阵把人推回己方，霸者重装和不死鸟之眼给他大量生命与回复，抵抗之靴缩短被控时间。', '一技能把敌人推进己方阵营或撞墙眩晕，大招用于收割。保护好后排比击杀更重要。', '项羽的控制多靠一技能，绕开冲锋方向，用远程技能消耗他。', 'uploads/wzry/video/135.jpg', 'https://video.canyon-guide.example/wzry/hero/135.webm', '0', '18888', '588', '', '169,109', '130,167,107', '121', '霸王');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (136, '武则天', 'uploads/wzry/hero/136-head.jpg', 'uploads/wzry/hero/136-small.jpg', 'uploads/wzry/hero/136-big.jpg', '2', '', '', '', '', '武则天是长安的女帝，以强大的魔道之力统治帝国。她冷酷果决，一念之间便能决定敌人的生死。', '1211,1212,1411', '1215,1415,1214', '1415,1218,1220,1223', '武则天的大招范围大，博学者之怒和痛苦面具让控制之后的伤害足够致命，辉月防止被刺客切死。', '武则天的大招范围很大，团战时先用大招控制一片敌人，再接技能打出伤害。', '武则天位移不足，先突进到她身边；放大招时注意躲开范围。', 'uploads/wzry/video/136.jpg', 'https://video.canyon-guide.example/wzry/hero/136.webm', '', '', '', '', '105,168', '167', '118,107', '女帝');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (139, '老夫子', 'uploads/wzry/hero/139-head.jpg', 'uploads/wzry/hero/139-small.jpg', 'uploads/wzry/hero/139-big.jpg', '1', '6', '6', '6', '5', '老夫子是稷下学院的老师，虽然年纪大了，却依然精神矍铄。他的戒尺打在谁身上，谁就得乖乖听课。', '1112,1111,1411', '1117,1416,1119', '1416,1127,1128,1131', '老夫子靠普攻叠层，末世的攻速与百分比伤害最合适，暗影战斧补生命，纯净苍穹解控。', '大招锁定单个敌人，把他困在身边，配合普攻快速击杀。', '老夫子大招需要近身，被锁定时找队友帮忙。', 'uploads/wzry/video/139.jpg', 'https://video.canyon-guide.example/wzry/hero/139.webm', '0', '13888', '388', '', '113,109', '169,111', '', '万古长明');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (141, '貂蝉', 'uploads/wzry/hero/141-head.jpg', 'uploads/wzry/hero/141-small.jpg', 'uploads/wzry/hero/141-big.jpg', '2,4', '4', '1', '8', '8', '貂蝉舞姿绝世，却把自己的命运握在手中。她的舞蹈是最美的表演，也是最致命的陷阱。', '1211,1213,1411', '1217,1414,1216', '1414,1222,1226,1223', '貂蝉要在技能间不停穿梭，冷静之靴和圣杯让技能转得快，噬神之书的法术吸血让她在人群里站住。', '开大后在花阵中来回位移，叠满花印回复生命，持续消耗对手。', '貂蝉依赖持续回复，带梦魇之牙削弱她，瞬间爆发比持续消耗更有效。', 'uploads/wzry/video/141.jpg', 'https://video.canyon-guide.example/wzry/hero/141.webm', '0', '18888', '588', '', '123,113', '', '166', '绝世舞姬');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (142, '安琪拉', 'uploads/wzry/hero/142-head.jpg', 'uploads/wzry/hero/142-small.jpg', 'uploads/wzry/hero/142-big.jpg', '2', '3', '1', '8', '3', '安琪拉是魔法学院最用功的学生，梦想成为最强的法师。她的火焰魔法热情得就像她本人一样。', '1211,1212,1411', '1215,1415,1214', '1415,1218,1221,1225', '安琪拉的火球和大招伤害都靠法术攻击，博学者之怒叠高法术攻击，虚无法杖打穿法术防御。', '先用二技能晕眩，再接大招与一技能。站位靠后，避免被刺客贴身。', '安琪拉大招期间行动受限，用位移技能靠近后击杀；魔女斗篷很有效。', 'uploads/wzry/video/142.jpg', 'https://video.canyon-guide.example/wzry/hero/142.webm', '0', '8888', '288', '', '120,105,117', '129', '131,113,130', '暗夜萝莉');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (144, '程咬金', 'uploads/wzry/hero/144-head.jpg', 'uploads/wzry/hero/144-small.jpg', 'uploads/wzry/hero/144-big.jpg', '3,1', '9', '6', '4', '2', '程咬金嗓门洪亮、性格豪爽，一对大斧在手，总能在最危险的时候活下来。', '1311,1314,1411', '1315,1412,1316', '1412,1322,1328,1128', '程咬金的技能消耗生命并靠回复续航，霸者重装和不死鸟之眼让他回得更多，暗影战斧补足伤害。', '边路对线多用二技能回血，大招是他最好的保命手段，别过早交出。', '程咬金回复强但控制弱，带制裁之刃或梦魇之牙削减他的回复。', 'uploads/wzry/video/144.jpg', 'https://video.canyon-guide.example/wzry/hero/144.webm', '0', '13888', '388', '', '106,142', '', '121,119,110', '热烈之斧');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (166, '亚瑟', 'uploads/wzry/hero/166-head.jpg', 'uploads/wzry/hero/166-small.jpg', 'uploads/wzry/hero/166-big.jpg', '1,3', '8', '6', '4', '2', '亚瑟出身骑士世家，手中的圣剑只为守护而出鞘。他相信誓言的分量，哪怕孤身面对千军，也要把同伴挡在身后。', '1111,1311,1411', '1119,1412,1315', '1412,1128,1323,1320', '亚瑟先出暗影战斧保证伤害，不祥征兆和反伤刺甲让他在前排越打越硬。', '一技能开团先沉默关键目标，二技能贴身转圈，残血敌人交给大招收尾。新手多练走位，尽量别被风筝。', '亚瑟没有位移以外的逃生手段，保持距离用控制限制他，等一技能交掉后再反打。', 'uploads/wzry/video/166.jpg', 'https://video.canyon-guide.example/wzry/hero/166.webm', '0', '', '0', '完成新手引导赠送', '169,109,106', '141', '123', '圣骑之力');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (167, '孙悟空', 'uploads/wzry/hero/167-head.jpg', 'uploads/wzry/hero/167-small.jpg', 'uploads/wzry/hero/167-big.jpg', '4,1', '4', '8', '6', '6', '孙悟空从石头中诞生，天不怕地不怕。金箍棒在手，他敢和任何对手较量。', '1511,1512,1411', '1513,1412,1116', '1513,1412,1122,1123', '孙悟空的强化普攻必定暴击，无尽战刃和宗师之力放大暴击伤害，追击刀锋保住打野收益。', '二技能突进，一技能护盾吸收伤害，大招击飞后接普攻。快速击杀后排是他的目的。', '孙悟空依赖暴击，出布甲和反伤刺甲减少他的爆发。', 'uploads/wzry/video/167.jpg', 'https://video.canyon-guide.example/wzry/hero/167.webm', '0', '18888', '588', '', '118,168', '111,133', '135,136,105', '齐天大圣');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (168, '牛魔', 'uploads/wzry/hero/168-head.jpg', 'uploads/wzry/hero/168-small.jpg', 'uploads/wzry/hero/168-big.jpg', '7,3', '9', '2', '6', '3', '牛魔是部落的酋长，他力大无穷，用身体为族人挡住一切危险。', '1311,1312,1411', '1317,1413,1316', '1413,1325,1323,1324', '牛魔负责开团和保护，极寒风暴缩短冷却并拖慢普攻，不祥征兆和魔女斗篷兼顾两种防御。', '一技能击飞，大招开团，关键时刻保护射手。', '牛魔血量高但伤害不足，绕开他集火后排。', 'uploads/wzry/video/168.jpg', 'https://video.canyon-guide.example/wzry/hero/168.webm', '0', '13888', '388', '', '169,111,112', '', '115', '精英酋长');
INSERT INTO tp_wzry_hero (id, name, icom_ossdata, icon_small_ossdata, icon_big_ossdata, herotype, life, attack, skill_effect, hard_degree, describes, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, use_tips, against_tips, videoimg_ossdata, video_ossdata, price_diamond, price_gold, price_countout, price_text, bestpartner, conterhero, beconteredhero, nickname) VALUES (169, '后羿', 'uploads/wzry/hero/169-head.jpg', 'uploads/wzry/hero/169-small.jpg', 'uploads/wzry/hero/169-big.jpg', '5', '3', '9', '5', '3', '后羿本是射落烈日的英雄，因射日之功被尊为半神。他的箭从不落空，就像他守护家园的决心。', '1112,1113,1411', '1117,1416,1120', '1416,1122,1126,1132', '后羿的被动叠攻速，影刃和无尽战刃让他暴击不断，破晓穿透前排。', '大招可以远距离开团或支援，一技能开启后的持续输出是他的强项。团战注意躲在前排之后。', '后羿没有位移，用控制技能打断他的输出节奏，开团时第一时间找到他。', 'uploads/wzry/video/169.jpg', 'https://video.canyon-guide.example/wzry/hero/169.webm', '0', '13888', '388', '', '113,105,168', '120', '116,139,114', '半神之弓');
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
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1054, '天崩地裂', '105', 'uploads/wzry/skill/1054.png', '跃向空中后砸落地面，击飞落点周围的敌人；可以连续跳跃几次。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1061, '恋之微风', '106', 'uploads/wzry/skill/1061.png', '被动：技能命中敌人后获得短暂加速。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1062, '绽放之舞', '106', 'uploads/wzry/skill/1062.png', '扔出一把扇子，飞出后再飞回，往返都造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1063, '甜蜜恋风', '106', 'uploads/wzry/skill/1063.png', '召唤一阵旋风，击飞范围内的敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1064, '星华缭乱', '106', 'uploads/wzry/skill/1064.png', '召唤流星，持续攻击附近的敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1071, '龙鸣', '107', 'uploads/wzry/skill/1071.png', '被动：生命越低获得的物理防御越高。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1072, '惊雷之龙', '107', 'uploads/wzry/skill/1072.png', '短暂加速并突进，下一次普通攻击造成额外伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1073, '破云之龙', '107', 'uploads/wzry/skill/1073.png', '连续挥枪攻击前方，最后一击造成击飞。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1074, '天翔之龙', '107', 'uploads/wzry/skill/1074.png', '跃向空中然后重击地面，对区域内的敌人造成伤害和击飞。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1081, '被动', '108', 'uploads/wzry/skill/1081.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1082, '一技能', '108', 'uploads/wzry/skill/1082.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1083, '二技能', '108', 'uploads/wzry/skill/1083.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1084, '三技能', '108', 'uploads/wzry/skill/1084.png', '');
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
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1141, '被动', '114', 'uploads/wzry/skill/1141.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1142, '一技能', '114', 'uploads/wzry/skill/1142.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1143, '二技能', '114', 'uploads/wzry/skill/1143.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1144, '三技能', '114', 'uploads/wzry/skill/1144.png', '');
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
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1191, '被动', '119', 'uploads/wzry/skill/1191.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1192, '一技能', '119', 'uploads/wzry/skill/1192.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1193, '二技能', '119', 'uploads/wzry/skill/1193.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1194, '三技能', '119', 'uploads/wzry/skill/1194.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1201, '最终兵器', '120', 'uploads/wzry/skill/1201.png', '被动：受到伤害后积累怒气，提高防御。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1202, '死神镰刀', '120', 'uploads/wzry/skill/1202.png', '挥动镰刀攻击前方敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1203, '傲慢嘲讽', '120', 'uploads/wzry/skill/1203.png', '嘲讽周围敌人，迫使他们攻击自己。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1204, '绝望之灾', '120', 'uploads/wzry/skill/1204.png', '锁定一名敌人，拉到自己身边。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1211, '被动', '121', 'uploads/wzry/skill/1211.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1212, '一技能', '121', 'uploads/wzry/skill/1212.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1213, '二技能', '121', 'uploads/wzry/skill/1213.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1214, '三技能', '121', 'uploads/wzry/skill/1214.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1231, '狂意', '123', 'uploads/wzry/skill/1231.png', '被动：攻击造成的伤害转化为真实伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1232, '方天画斩', '123', 'uploads/wzry/skill/1232.png', '向前挥戟三次，每次都能造成伤害，最后一下造成控制。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1233, '贪狼之握', '123', 'uploads/wzry/skill/1233.png', '拉近目标并造成伤害，强化下一次普通攻击。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1234, '魔神降世', '123', 'uploads/wzry/skill/1234.png', '跃向空中砸落地面，落地后获得强化状态。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1241, '被动', '124', 'uploads/wzry/skill/1241.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1242, '一技能', '124', 'uploads/wzry/skill/1242.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1243, '二技能', '124', 'uploads/wzry/skill/1243.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1244, '三技能', '124', 'uploads/wzry/skill/1244.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1261, '不羁之刃', '126', 'uploads/wzry/skill/1261.png', '被动：受到伤害时积累怒气。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1262, '豪气斩', '126', 'uploads/wzry/skill/1262.png', '向前方挥刀，造成伤害并减速。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1263, '龙卷闪', '126', 'uploads/wzry/skill/1263.png', '向指定方向位移，并造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1264, '鬼镰击', '126', 'uploads/wzry/skill/1264.png', '挥刀横扫周围，造成伤害并回复生命。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1271, '被动', '127', 'uploads/wzry/skill/1271.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1272, '泪如泉涌', '127', 'uploads/wzry/skill/1272.png', '召唤一道水柱，对范围内的敌人造成伤害；对被冰冻的敌人伤害更高。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1273, '叹息水流', '127', 'uploads/wzry/skill/1273.png', '向前方释放水流，伤害并冰冻路径上的敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1274, '镜花水月', '127', 'uploads/wzry/skill/1274.png', '召唤冰霜之气，在身边持续造成伤害，命中的敌人会被冻住。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1281, '乱世枭雄', '128', 'uploads/wzry/skill/1281.png', '被动：技能伤害附带吸血。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1282, '三分之势', '128', 'uploads/wzry/skill/1282.png', '连续挥剑三次，每次都造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1283, '军令如山', '128', 'uploads/wzry/skill/1283.png', '向指定方向突进，对路径上的敌人造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1284, '夺魂之刃', '128', 'uploads/wzry/skill/1284.png', '获得吸血和攻击提升。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1291, '狂战', '129', 'uploads/wzry/skill/1291.png', '被动：击杀或助攻英雄后永久提升攻击力。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1292, '残暴', '129', 'uploads/wzry/skill/1292.png', '短时间内提高移动速度和攻击力。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1293, '狂热', '129', 'uploads/wzry/skill/1293.png', '挥斧重击周围的敌人，并降低其护甲。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1294, '嗜血', '129', 'uploads/wzry/skill/1294.png', '跃向敌人并晕眩周围的敌人，之后普通攻击可以吸血。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1301, '被动', '130', 'uploads/wzry/skill/1301.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1302, '一技能', '130', 'uploads/wzry/skill/1302.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1303, '二技能', '130', 'uploads/wzry/skill/1303.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1304, '三技能', '130', 'uploads/wzry/skill/1304.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1311, '侠客行', '131', 'uploads/wzry/skill/1311.png', '被动：普通攻击叠满层数后可以施放大招。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1312, '将进酒', '131', 'uploads/wzry/skill/1312.png', '向前突进两次，每次都会对路径上的敌人造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1313, '神来之笔', '131', 'uploads/wzry/skill/1313.png', '在地面画出剑阵，短暂后对阵内和边缘的敌人造成伤害和控制。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1314, '青莲剑歌', '131', 'uploads/wzry/skill/1314.png', '进入无法被选中的状态，对附近的敌人连续斩击多次。');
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
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1361, '被动', '136', 'uploads/wzry/skill/1361.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1362, '一技能', '136', 'uploads/wzry/skill/1362.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1363, '二技能', '136', 'uploads/wzry/skill/1363.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1364, '三技能', '136', 'uploads/wzry/skill/1364.png', '');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1391, '老当益壮', '139', 'uploads/wzry/skill/1391.png', '被动：普通攻击叠加印记，触发时造成额外伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1392, '举一反三', '139', 'uploads/wzry/skill/1392.png', '下一次普通攻击造成额外伤害并减速。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1393, '教学相长', '139', 'uploads/wzry/skill/1393.png', '提高自身移动速度与攻击速度。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1394, '圣人训诫', '139', 'uploads/wzry/skill/1394.png', '锁定一名敌人，将其困在身边一段时间。');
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
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1661, '圣光守护', '166', 'uploads/wzry/skill/1661.png', '被动：生命值较低时移动速度提高，并持续回复生命。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1662, '誓约之盾', '166', 'uploads/wzry/skill/1662.png', '冲向敌人并造成伤害和短暂沉默，之后几次普通攻击附带额外伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1663, '回旋打击', '166', 'uploads/wzry/skill/1663.png', '召唤一圈旋转的利剑环绕自身，持续伤害身边的敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1664, '圣剑裁决', '166', 'uploads/wzry/skill/1664.png', '跃向敌人并造成按其生命比例计算的伤害，落点留下持续伤害的圣印。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1671, '大圣神威', '167', 'uploads/wzry/skill/1671.png', '被动：普通攻击有几率暴击，并提高伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1672, '护身咒法', '167', 'uploads/wzry/skill/1672.png', '为自己施加护盾，受到攻击时反击。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1673, '斗战冲锋', '167', 'uploads/wzry/skill/1673.png', '向前突进，下一次攻击附带眩晕。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1674, '如意金箍', '167', 'uploads/wzry/skill/1674.png', '挥棒击飞周围的敌人，造成伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1681, '护主', '168', 'uploads/wzry/skill/1681.png', '被动：附近的队友受到伤害时，分担部分伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1682, '悍牛奔腾', '168', 'uploads/wzry/skill/1682.png', '向前冲锋，把路径上的敌人一起推走，撞到的敌人会被击飞。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1683, '硬化反噬', '168', 'uploads/wzry/skill/1683.png', '击飞身边的敌人，并在一段时间内减少自身受到的伤害。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1684, '悍牛奔腾', '168', 'uploads/wzry/skill/1684.png', '向前冲锋，击飞所有敌人。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1691, '惩戒射击', '169', 'uploads/wzry/skill/1691.png', '被动：连续普通攻击会叠加攻击速度。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1692, '多重箭矢', '169', 'uploads/wzry/skill/1692.png', '一段时间内每次普通攻击额外射出两支箭矢。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1693, '落日余晖', '169', 'uploads/wzry/skill/1693.png', '召唤一道烈日光束，对区域内的敌人造成伤害和减速。');
INSERT INTO tp_wzry_heroskill (id, name, hero_id, icon_ossdata, skill_desc) VALUES (1694, '灼日之矢', '169', 'uploads/wzry/skill/1694.png', '射出一只可穿越全图的火鸟，命中第一个英雄后使其眩晕，距离越远眩晕越久。');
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
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1111, '铁剑', 'uploads/wzry/equip/1111.png', '250', '+20物理攻击', '', '1114,1115,1120,1320,1513', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1112, '匕首', 'uploads/wzry/equip/1112.png', '290', '+10%攻击速度', '', '1117,1120,1416,1516', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1113, '搏击拳套', 'uploads/wzry/equip/1113.png', '320', '+8%暴击率', '', '1116,1121,1125', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1114, '吸血之镰', 'uploads/wzry/equip/1114.png', '410', '+10物理攻击
+8%物理吸血', '1111', '1124,1127,1134', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1115, '雷鸣刃', 'uploads/wzry/equip/1115.png', '620', '+40物理攻击', '1111', '1119,1124,1129,1130', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1116, '冲能拳套', 'uploads/wzry/equip/1116.png', '890', '+15%暴击率', '1113', '1122,1123,1126', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1117, '速击之枪', 'uploads/wzry/equip/1117.png', '890', '+25%攻击速度', '1112', '1121,1125,1126,1127,1131', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1118, '风暴巨剑', 'uploads/wzry/equip/1118.png', '910', '+80物理攻击', '', '1122,1129,1132', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1119, '陨星', 'uploads/wzry/equip/1119.png', '1000', '+45物理攻击
+10%冷却缩减', '1115', '1128,1130,1131,1133', '1');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1120, '穿云弓', 'uploads/wzry/equip/1120.png', '1100', '+20物理攻击
+15%攻击速度
唯一被动：普通攻击无视目标一部分物理防御。', '1111,1112', '1132', '1');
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
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1211, '咒术典籍', 'uploads/wzry/equip/1211.png', '300', '+40法术攻击', '', '1215,1217,1218,1221,1222,1225,1415,1514', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1212, '蓝宝石', 'uploads/wzry/equip/1212.png', '220', '+300最大法力', '', '1215,1216,1325,1414', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1213, '炼金护符', 'uploads/wzry/equip/1213.png', '240', '+5每5秒回蓝', '', '1217,1226', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1214, '大棒', 'uploads/wzry/equip/1214.png', '820', '+120法术攻击', '', '1218,1219,1220,1223,1224,1227', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1215, '魅影面罩', 'uploads/wzry/equip/1215.png', '1150', '+80法术攻击
+300最大法力
唯一被动：增加法术穿透。', '1211,1212', '1220,1221', '2');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1216, '进化水晶', 'uploads/wzry/equip/1216.png', '680', '+400最大生命
+400最大法力', '1212,1311', '1222,1224', '2');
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
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1311, '红玛瑙', 'uploads/wzry/equip/1311.png', '300', '+300最大生命', '', '1123,1128,1134,1216,1315,1316,1318,1324,1326,1515', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1312, '布甲', 'uploads/wzry/equip/1312.png', '220', '+90物理防御', '', '1133,1223,1317,1321,1412', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1313, '抗魔披风', 'uploads/wzry/equip/1313.png', '220', '+90法术防御', '', '1318,1319,1413', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1314, '提神水晶', 'uploads/wzry/equip/1314.png', '140', '+15每5秒回血', '', '1316,1322', '3');
INSERT INTO tp_wzry_tblequipment (id, name, icon_ossdata, gold, descs, base_equip, skip_equip, equip_type) VALUES (1315, '力量腰带', 'uploads/wzry/equip/1315.png', '900', '+1000最大生命', '1311', '1322,1323,1328', '3');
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
