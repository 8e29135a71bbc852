-- Loan products. The key is three characters, blank-padded; every account
-- is a code of the chart as the chart stores it (up to 24 characters) or
-- empty. Rates are annual percentages. The commission, authorisation,
-- reciprocity, group and classification columns are kept by the
-- administration client; the main client only reads them.
create table if not exists tipoprestamo (
  tipoprestamoid                char(3) primary key check (btrim(tipoprestamoid) <> ''),
  cuentaactivo                  varchar(24) not null default '',
  cuentaactivovencida           varchar(24) not null default '',
  cuentaintnormal               varchar(24) not null default '',
  cuentaintnormalvencida        varchar(24) not null default '',
  cuentaintnormalnocob          varchar(24) not null default '',
  cuentaintmora                 varchar(24) not null default '',
  cuentaintmoravencida          varchar(24) not null default '',
  cuentaiva                     varchar(24) not null default '',
  cuentariesgocred              varchar(24) not null default '',
  cuentaordeninteres            varchar(24) not null default '',
  cuentaordenaval               varchar(24) not null default '',
  clavemovigarantia             varchar(2) not null default '',
  desctipoprestamo              varchar(31) not null check (btrim(desctipoprestamo) <> ''),
  tantos                        integer not null default 0,
  tasa_normal                   numeric(9,4) not null default 0,
  tasa_mora                     numeric(9,4) not null default 0,
  aplicaivaprestamo             char(1) not null default 'N' check (aplicaivaprestamo in ('S', 'N')),
  diastraspasoavencida          integer not null default 0,
  cuentaintdevnocobres          varchar(24) not null default '',
  cuentariesgocredres           varchar(24) not null default '',
  cuentaintmoranocobact         varchar(24) not null default '',
  cuentaintmoradevnocobres      varchar(24) not null default '',
  ordendeudornormalbonificado   varchar(24) not null default '',
  ordenacredornormalbonificado  varchar(24) not null default '',
  cuentafondorecuperacion       varchar(24) not null default '',
  cuentagtosadm                 varchar(24) not null default '',
  cuentaintnormalresvencida     varchar(24) not null default '',
  ordeninteresacreedor          varchar(24) not null default '',
  calculonormalid               integer references calculo,
  calculomoraid                 integer references calculo,
  clavefinalidad                char(3) references finalidades,
  cuentaintnormalresvigente     varchar(24) not null default '',
  cuentaordenavalacredor        varchar(24) not null default '',
  cuentagarantiadeudor          varchar(24) not null default '',
  cuentagarantiaacredor         varchar(24) not null default '',
  cuentaprovisioniva            varchar(24) not null default '',
  montomaximo                   numeric(14,2) not null default 0 check (montomaximo >= 0),
  plazomaximo                   integer not null default 0 check (plazomaximo >= 0),
  montominimo                   numeric(14,2) not null default 0 check (montominimo >= 0),
  avalesminimos                 integer not null default 0 check (avalesminimos >= 0),
  periododiasdefault            integer not null default 0 check (periododiasdefault >= 0),
  estatus                       integer not null default 0 check (estatus >= 0),
  comision                      numeric(14,2) not null default 0 check (comision >= 0),
  ivacomision                   numeric(14,2) not null default 0 check (ivacomision >= 0),
  cuentacomision                varchar(24) not null default '',
  cuentaivacomision             varchar(24) not null default '',
  nivelautorizacion             integer not null default 0 check (nivelautorizacion >= 0),
  reciprocidad                  numeric(14,2) not null default 0 check (reciprocidad >= 0),
  prestamogrupal                integer not null default 0,
  clasificacioncontable         varchar(24) not null default ''
);

-- How a loan type's tables are built, chosen with the type: "F" fixed
-- instalment (pagos fijos), "I" fixed capital on the outstanding balance
-- (saldos insolutos), "G" flat interest on the original amount (saldos
-- globales).
alter table tipoprestamo add column if not exists metodoamortizacion char(1) not null default 'F'
  check (metodoamortizacion in ('F', 'I', 'G'));

-- The type a loan of this type is restructured into (an over-loan proposes
-- it), which loans also keep as their regulatory type code; blank for none.
alter table tipoprestamo add column if not exists tipoprestamores varchar(3) not null default '';

-- Loan types: every type for a blank key, else the one with that key. The
-- amortization method comes after the administration client's columns.
drop function if exists spstipoprestamo(text);
create or replace function spstipoprestamo(p_clave text)
returns table (tipoprestamoid bpchar,
               cuentaactivo varchar,
               cuentaactivovencida varchar,
               cuentaintnormal varchar,
               cuentaintnormalvencida varchar,
               cuentaintnormalnocob varchar,
               cuentaintmora varchar,
               cuentaintmoravencida varchar,
               cuentaiva varchar,
               cuentariesgocred varchar,
               cuentaordeninteres varchar,
               cuentaordenaval varchar,
               clavemovigarantia varchar,
               desctipoprestamo varchar,
               tantos integer,
               tasa_normal numeric,
               tasa_mora numeric,
               aplicaivaprestamo bpchar,
               diastraspasoavencida integer,
               cuentaintdevnocobres varchar,
               cuentariesgocredres varchar,
               cuentaintmoranocobact varchar,
               cuentaintmoradevnocobres varchar,
               ordendeudornormalbonificado varchar,
               ordenacredornormalbonificado varchar,
               cuentafondorecuperacion varchar,
               cuentagtosadm varchar,
               cuentaintnormalresvencida varchar,
               ordeninteresacreedor varchar,
               calculonormalid integer,
               calculomoraid integer,
               clavefinalidad varchar,
               cuentaintnormalresvigente varchar,
               cuentaordenavalacredor varchar,
               cuentagarantiadeudor varchar,
               cuentagarantiaacredor varchar,
               cuentaprovisioniva varchar,
               montomaximo numeric,
               plazomaximo integer,
               montominimo numeric,
               avalesminimos integer,
               periododiasdefault integer,
               estatus integer,
               comision numeric,
               ivacomision numeric,
               cuentacomision varchar,
               cuentaivacomision varchar,
               nivelautorizacion integer,
               reciprocidad numeric,
               prestamogrupal integer,
               clasificacioncontable varchar,
               metodoamortizacion bpchar)
language sql stable as $$
  select t.tipoprestamoid, t.cuentaactivo, t.cuentaactivovencida, t.cuentaintnormal,
         t.cuentaintnormalvencida, t.cuentaintnormalnocob, t.cuentaintmora, t.cuentaintmoravencida,
         t.cuentaiva, t.cuentariesgocred, t.cuentaordeninteres, t.cuentaordenaval, t.clavemovigarantia,
         t.desctipoprestamo, t.tantos, t.tasa_normal, t.tasa_mora, t.aplicaivaprestamo,
         t.diastraspasoavencida, t.cuentaintdevnocobres, t.cuentariesgocredres, t.cuentaintmoranocobact,
         t.cuentaintmoradevnocobres, t.ordendeudornormalbonificado, t.ordenacredornormalbonificado,
         t.cuentafondorecuperacion, t.cuentagtosadm, t.cuentaintnormalresvencida, t.ordeninteresacreedor,
         t.calculonormalid, t.calculomoraid, t.clavefinalidad, t.cuentaintnormalresvigente,
         t.cuentaordenavalacredor, t.cuentagarantiadeudor, t.cuentagarantiaacredor, t.cuentaprovisioniva,
         t.montomaximo, t.plazomaximo, t.montominimo, t.avalesminimos, t.periododiasdefault, t.estatus,
         t.comision, t.ivacomision, t.cuentacomision, t.cuentaivacomision, t.nivelautorizacion,
         t.reciprocidad, t.prestamogrupal, t.clasificacioncontable, t.metodoamortizacion
  from tipoprestamo t
  where btrim(coalesce(p_clave, '')) = '' or t.tipoprestamoid = p_clave::bpchar
  order by t.tipoprestamoid;
$$;

-- What the table's own checks and references would refuse, refused first in
-- Spanish: the key, the description, the VAT flag, the default formulas and
-- purpose when given.
create or replace function revisatipoprestamo(p_clave text, p_descripcion text, p_aplicaiva text,
                                              p_calculonormalid integer, p_calculomoraid integer,
                                              p_clavefinalidad text)
returns void
language plpgsql stable as $$
begin
  perform exigeclave(p_clave);
  if length(rtrim(p_clave)) > 3 then
    raise exception 'La clave del tipo de prestamo tiene mas de 3 caracteres: "%"', p_clave;
  end if;
  if btrim(coalesce(p_descripcion, '')) = '' then
    raise exception 'No ha capturado la descripción';
  end if;
  if coalesce(p_aplicaiva, '') not in ('S', 'N') then
    raise exception 'Aplica IVA debe ser S o N, no "%"', p_aplicaiva;
  end if;
  if coalesce(p_calculonormalid, 0) <> 0 and not exists (select 1 from calculo where calculoid = p_calculonormalid) then
    raise exception 'No existe la formula %', p_calculonormalid;
  end if;
  if coalesce(p_calculomoraid, 0) <> 0 and not exists (select 1 from calculo where calculoid = p_calculomoraid) then
    raise exception 'No existe la formula %', p_calculomoraid;
  end if;
  if btrim(coalesce(p_clavefinalidad, '')) <> ''
     and not exists (select 1 from finalidades where clavefinalidad = p_clavefinalidad::bpchar) then
    raise exception 'No existe la finalidad %', p_clavefinalidad;
  end if;
end;
$$;

create or replace function spitipoprestamo(p_tipoprestamoid text, p_desctipoprestamo text, p_tantos integer, p_tasa_normal numeric, p_tasa_mora
                                           numeric, p_clavemovigarantia text, p_cuentaactivo text, p_cuentaactivovencida text,
                                           p_cuentaintnormal text, p_cuentaintnormalvencida text, p_cuentaintnormalnocob text, p_cuentaintmora
                                           text, p_cuentaintmoravencida text, p_cuentaiva text, p_cuentariesgocred text, p_cuentaordenaval
                                           text, p_cuentaordeninteres text, p_aplicaivaprestamo text, p_diastraspasoavencida integer,
                                           p_cuentaintdevnocobres text, p_cuentariesgocredres text, p_cuentaintmoranocobact text,
                                           p_cuentaintmoradevnocobres text, p_ordendeudornormalbonificado text, p_ordenacredornormalbonificado
                                           text, p_cuentafondorecuperacion text, p_cuentagtosadm text, p_cuentaintnormalresvencida text,
                                           p_ordeninteresacreedor text, p_calculonormalid integer, p_calculomoraid integer, p_clavefinalidad
                                           text)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0208');
  perform revisatipoprestamo(p_tipoprestamoid, p_desctipoprestamo, p_aplicaivaprestamo, p_calculonormalid,
                             p_calculomoraid, p_clavefinalidad);
  if exists (select 1 from tipoprestamo where tipoprestamoid = p_tipoprestamoid::bpchar) then
    perform yaexiste('el tipo de prestamo', p_tipoprestamoid);
  end if;
  insert into tipoprestamo (tipoprestamoid, desctipoprestamo, tantos, tasa_normal, tasa_mora, clavemovigarantia, cuentaactivo,
                            cuentaactivovencida, cuentaintnormal, cuentaintnormalvencida, cuentaintnormalnocob, cuentaintmora,
                            cuentaintmoravencida, cuentaiva, cuentariesgocred, cuentaordenaval, cuentaordeninteres,
                            aplicaivaprestamo, diastraspasoavencida, cuentaintdevnocobres, cuentariesgocredres,
                            cuentaintmoranocobact, cuentaintmoradevnocobres, ordendeudornormalbonificado,
                            ordenacredornormalbonificado, cuentafondorecuperacion, cuentagtosadm, cuentaintnormalresvencida,
                            ordeninteresacreedor, calculonormalid, calculomoraid, clavefinalidad)
  values (p_tipoprestamoid, p_desctipoprestamo, p_tantos, p_tasa_normal, p_tasa_mora, p_clavemovigarantia,
          p_cuentaactivo, p_cuentaactivovencida, p_cuentaintnormal, p_cuentaintnormalvencida,
          p_cuentaintnormalnocob, p_cuentaintmora, p_cuentaintmoravencida, p_cuentaiva, p_cuentariesgocred,
          p_cuentaordenaval, p_cuentaordeninteres, p_aplicaivaprestamo, p_diastraspasoavencida,
          p_cuentaintdevnocobres, p_cuentariesgocredres, p_cuentaintmoranocobact, p_cuentaintmoradevnocobres,
          p_ordendeudornormalbonificado, p_ordenacredornormalbonificado, p_cuentafondorecuperacion,
          p_cuentagtosadm, p_cuentaintnormalresvencida, p_ordeninteresacreedor, nullif(p_calculonormalid, 0),
          nullif(p_calculomoraid, 0), nullif(btrim(p_clavefinalidad), ''));
end;
$$;

-- Writes the 32 columns the main client edits; the rest stay as stored.
create or replace function sputipoprestamo(p_tipoprestamoid text, p_desctipoprestamo text, p_tantos integer, p_tasa_normal numeric, p_tasa_mora
                                           numeric, p_clavemovigarantia text, p_cuentaactivo text, p_cuentaactivovencida text,
                                           p_cuentaintnormal text, p_cuentaintnormalvencida text, p_cuentaintnormalnocob text, p_cuentaintmora
                                           text, p_cuentaintmoravencida text, p_cuentaiva text, p_cuentariesgocred text, p_cuentaordenaval
                                           text, p_cuentaordeninteres text, p_aplicaivaprestamo text, p_diastraspasoavencida integer,
                                           p_cuentaintdevnocobres text, p_cuentariesgocredres text, p_cuentaintmoranocobact text,
                                           p_cuentaintmoradevnocobres text, p_ordendeudornormalbonificado text, p_ordenacredornormalbonificado
                                           text, p_cuentafondorecuperacion text, p_cuentagtosadm text, p_cuentaintnormalresvencida text,
                                           p_ordeninteresacreedor text, p_calculonormalid integer, p_calculomoraid integer, p_clavefinalidad
                                           text)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0208');
  perform revisatipoprestamo(p_tipoprestamoid, p_desctipoprestamo, p_aplicaivaprestamo, p_calculonormalid,
                             p_calculomoraid, p_clavefinalidad);
  update tipoprestamo
     set desctipoprestamo = p_desctipoprestamo,
         tantos = p_tantos,
         tasa_normal = p_tasa_normal,
         tasa_mora = p_tasa_mora,
         clavemovigarantia = p_clavemovigarantia,
         cuentaactivo = p_cuentaactivo,
         cuentaactivovencida = p_cuentaactivovencida,
         cuentaintnormal = p_cuentaintnormal,
         cuentaintnormalvencida = p_cuentaintnormalvencida,
         cuentaintnormalnocob = p_cuentaintnormalnocob,
         cuentaintmora = p_cuentaintmora,
         cuentaintmoravencida = p_cuentaintmoravencida,
         cuentaiva = p_cuentaiva,
         cuentariesgocred = p_cuentariesgocred,
         cuentaordenaval = p_cuentaordenaval,
         cuentaordeninteres = p_cuentaordeninteres,
         aplicaivaprestamo = p_aplicaivaprestamo,
         diastraspasoavencida = p_diastraspasoavencida,
         cuentaintdevnocobres = p_cuentaintdevnocobres,
         cuentariesgocredres = p_cuentariesgocredres,
         cuentaintmoranocobact = p_cuentaintmoranocobact,
         cuentaintmoradevnocobres = p_cuentaintmoradevnocobres,
         ordendeudornormalbonificado = p_ordendeudornormalbonificado,
         ordenacredornormalbonificado = p_ordenacredornormalbonificado,
         cuentafondorecuperacion = p_cuentafondorecuperacion,
         cuentagtosadm = p_cuentagtosadm,
         cuentaintnormalresvencida = p_cuentaintnormalresvencida,
         ordeninteresacreedor = p_ordeninteresacreedor,
         calculonormalid = nullif(p_calculonormalid, 0),
         calculomoraid = nullif(p_calculomoraid, 0),
         clavefinalidad = nullif(btrim(p_clavefinalidad), '')
   where tipoprestamoid = p_tipoprestamoid::bpchar;
  perform exigefila(found, 'el tipo de prestamo', p_tipoprestamoid);
end;
$$;

create or replace function spdtipoprestamo(p_clave text)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0208');
  delete from tipoprestamo where tipoprestamoid = p_clave::bpchar;
  perform exigefila(found, 'el tipo de prestamo', p_clave);
end;
$$;
